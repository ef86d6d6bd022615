// The Screen and Mouse objects.
#include "vcl/Screen.h"

#include <QApplication>
#include <QCursor>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

#include "vcl/Form.h"
#include "vcl/qt/Convert.h"
#include "vcl/qt/Peer.h"

Qt::CursorShape CursorShapeOf(TCursor cursor);

// Screen and Mouse are built during static initialisation; TScreen's own constructor makes no Qt
// call, and every method that needs Qt calls EnsureQtApplication first.
TScreen* Screen = new TScreen;
TMouse* Mouse = new TMouse;

TScreen::TScreen() : TComponent(nullptr) {}

TScreen::~TScreen() = default;

TCustomForm* TScreen::Forms(int index) const
{
    // Any index outside 0..FormCount()-1 throws; with two forms open, Forms(2) throws.
    if (index < 0 || index >= FormCount()) throw EComponentError("List index out of bounds");
    return forms_[static_cast<std::size_t>(index)];
}

void TScreen::AddForm(TCustomForm* form) { forms_.push_back(form); }

void TScreen::RemoveForm(TCustomForm* form)
{
    // Erase-remove drops every entry equal to form. Clearing activeForm_ keeps ActiveForm and
    // ActiveControl from returning a form that has been removed.
    forms_.erase(std::remove(forms_.begin(), forms_.end(), form), forms_.end());
    if (activeForm_ == form) activeForm_ = nullptr;
}

// Null when no form is active.
TWinControl* TScreen::ActiveControl() const { return activeForm_ ? activeForm_->ActiveControl() : nullptr; }

void TScreen::SetCursor(TCursor cursor)
{
    // An unchanged cursor returns early. Each non-default cursor_ matches exactly one override
    // pushed on Qt's stack, and a second push here would unbalance it.
    if (cursor == cursor_) return;
    EnsureQtApplication();
    // Qt override cursors form a stack, so the old one is popped before a new one is pushed. Going
    // from crHourGlass to crDefault pops and pushes nothing.
    const bool had = cursor_ != crDefault;
    cursor_ = cursor;
    if (had) QGuiApplication::restoreOverrideCursor();
    if (cursor_ != crDefault) QGuiApplication::setOverrideCursor(QCursor(CursorShapeOf(cursor_)));
}

namespace {

QScreen* PrimaryScreen()
{
    EnsureQtApplication();
    // This can be null when Qt knows no screen, so callers fall back to fixed values.
    return QGuiApplication::primaryScreen();
}

}  // namespace

int TScreen::Width() const
{
    QScreen* screen = PrimaryScreen();
    return screen ? screen->geometry().width() : 800;
}

int TScreen::Height() const
{
    QScreen* screen = PrimaryScreen();
    return screen ? screen->geometry().height() : 600;
}

TRect TScreen::WorkAreaRect() const
{
    QScreen* screen = PrimaryScreen();
    return screen ? FromQt(screen->availableGeometry()) : Rect(0, 0, 800, 600);
}

int TScreen::ColorDepth() const
{
    QScreen* screen = PrimaryScreen();
    return screen ? screen->depth() : 32;
}

TStrings* TScreen::Fonts()
{
    // The list is built on the first call and kept, so later calls return the same cached list.
    // SetSorted makes each Add insert in order.
    if (!fonts_) {
        EnsureQtApplication();
        fonts_ = std::make_unique<TStringList>();
        fonts_->SetSorted(true);
        for (const QString& family : QFontDatabase::families()) fonts_->Add(FromQt(family));
    }
    return fonts_.get();
}

TPoint TMouse::CursorPos() const
{
    EnsureQtApplication();
    return FromQt(QCursor::pos());
}

void TMouse::SetCursorPos(TPoint position)
{
    EnsureQtApplication();
    QCursor::setPos(ToQt(position));
}
