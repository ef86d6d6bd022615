// TCoolTrayIcon over QSystemTrayIcon.
#include "vcl/CoolTrayIcon.h"

#include <QSystemTrayIcon>

#include "vcl/Application.h"
#include "vcl/ImageList.h"
#include "vcl/Timer.h"
#include "vcl/qt/Convert.h"
#include "vcl/qt/GraphicData.h"
#include "vcl/qt/ImageData.h"
#include "vcl/qt/Peer.h"

// Keeps the Qt tray icon out of the header. The component owns it through peer_ for its whole
// life.
struct TrayIconPeer {
    QSystemTrayIcon icon;
};

TCoolTrayIcon::TCoolTrayIcon(TComponent* owner) : TComponent(owner), peer_(std::make_unique<TrayIconPeer>())
{
    EnsureQtApplication();
    // The cycling timer has no owner and is freed in the destructor. It stays disabled until both
    // Visible and CycleIcons are set.
    timer_ = new TTimer(nullptr);
    timer_->SetEnabled(false);
    timer_->SetInterval(cycleInterval_);
    timer_->OnTimer = [this](TObject*) {
        // A tick with no list, or an empty list, does nothing. Otherwise the index wraps round:
        // with 3 pictures and index 2, the next is (2 + 1) % 3 = 0.
        if (!iconList_ || iconList_->Count() == 0) return;
        SetIconIndex((iconIndex_ + 1) % iconList_->Count());
    };
    QObject::connect(&peer_->icon, &QSystemTrayIcon::activated, [this](QSystemTrayIcon::ActivationReason reason) {
        // A single click runs OnClick and a double click runs OnDblClick, each inside RunGuarded.
        // Any other activation reason runs neither.
        Application->RunGuarded([&] {
            if (reason == QSystemTrayIcon::Trigger && OnClick) OnClick(this);
            if (reason == QSystemTrayIcon::DoubleClick && OnDblClick) OnDblClick(this);
        });
    });
}

TCoolTrayIcon::~TCoolTrayIcon()
{
    MarkDestroying();
    delete timer_;
}

void TCoolTrayIcon::Notification(TComponent* component, TOperation operation)
{
    TComponent::Notification(component, operation);
    // Drops the list when it is freed. Without this, ShowIcon and the timer would use a dangling
    // pointer; SetIconList registered for this notice.
    if (operation == opRemove && component == iconList_) iconList_ = nullptr;
}

void TCoolTrayIcon::ShowIcon()
{
    QIcon icon;
    // An index inside the list shows that picture. Otherwise the own Icon is shown, and an empty
    // QIcon when that is empty too: with 4 pictures, index 4 falls back to Icon.
    if (iconList_ && iconIndex_ >= 0 && iconIndex_ < iconList_->Count()) icon = IconOf(*iconList_, iconIndex_);
    else if (!icon_.Empty()) icon = QIcon(QPixmap::fromImage(icon_.Data().image));
    peer_->icon.setIcon(icon);
    peer_->icon.setToolTip(ToQt(hint_));
    // Where no tray exists the icon stays hidden, but visible_ keeps the asked-for state.
    const bool show = visible_ && QSystemTrayIcon::isSystemTrayAvailable();
    peer_->icon.setVisible(show);
}

void TCoolTrayIcon::SetVisible(bool visible)
{
    visible_ = visible;
    // The timer runs only while the icon is both visible and cycling.
    timer_->SetEnabled(visible_ && cycleIcons_);
    ShowIcon();
}

void TCoolTrayIcon::SetHint(const std::string& hint)
{
    hint_ = hint;
    ShowIcon();
}

void TCoolTrayIcon::SetIconList(TCustomImageList* list)
{
    // Moves the free notice from the old list to the new one.
    if (iconList_) iconList_->RemoveFreeNotification(this);
    iconList_ = list;
    if (list) list->FreeNotification(this);
    ShowIcon();
}

void TCoolTrayIcon::SetIconIndex(int index)
{
    // Not range-checked; ShowIcon falls back to Icon for an index outside the list.
    iconIndex_ = index;
    ShowIcon();
}

void TCoolTrayIcon::SetCycleIcons(bool cycle)
{
    cycleIcons_ = cycle;
    // The picture itself changes only at the next tick, since ShowIcon is not called here.
    timer_->SetEnabled(visible_ && cycleIcons_);
}

void TCoolTrayIcon::SetCycleInterval(unsigned milliseconds)
{
    cycleInterval_ = milliseconds;
    timer_->SetInterval(milliseconds);
}
