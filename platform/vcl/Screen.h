// TScreen and the one Screen object: the open forms, the active form and control, the screen
// cursor, the size of the screen and of its work area, and the installed fonts. Mouse (TMouse)
// gives the pointer's position.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "rtl/StringList.h"
#include "vcl/Component.h"
#include "vcl/Cursors.h"
#include "vcl/Types.h"

class TCustomForm;
class TWinControl;

class TScreen : public TComponent {
public:
    TScreen();
    ~TScreen() override;

    // The forms that exist, in the order they were made; several may share a name.
    int FormCount() const { return static_cast<int>(forms_.size()); }
    TCustomForm* Forms(int index) const;
    TCustomForm* ActiveForm() const { return activeForm_; }
    // The focused control of the active form.
    TWinControl* ActiveControl() const;

    // The cursor of the whole program (crHourGlass during long work); crDefault lets each
    // control show its own.
    TCursor Cursor() const { return cursor_; }
    void SetCursor(TCursor cursor);

    int Width() const;
    int Height() const;
    // The desktop without its panels and task bars.
    TRect WorkAreaRect() const;
    int WorkAreaLeft() const { return WorkAreaRect().Left; }
    int WorkAreaTop() const { return WorkAreaRect().Top; }
    int WorkAreaWidth() const { return WorkAreaRect().Width(); }
    int WorkAreaHeight() const { return WorkAreaRect().Height(); }
    int PixelsPerInch() const { return 96; }
    // Bits per pixel of the display.
    int ColorDepth() const;
    // The names of the installed font families, sorted.
    TStrings* Fonts();

    // For the form layer.
    void AddForm(TCustomForm* form);
    void RemoveForm(TCustomForm* form);
    void SetActiveForm(TCustomForm* form) { activeForm_ = form; }

private:
    std::vector<TCustomForm*> forms_;
    TCustomForm* activeForm_ = nullptr;
    TCursor cursor_ = crDefault;
    std::unique_ptr<TStringList> fonts_;
};

extern TScreen* Screen;

class TMouse {
public:
    TPoint CursorPos() const;
    void SetCursorPos(TPoint position);
    int DragThreshold() const { return 5; }
};

extern TMouse* Mouse;
