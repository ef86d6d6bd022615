// TUpDown: arrows beside an edit box (its Associate): a click steps Position by Increment within
// Min and Max, writes it into the edit box (which runs the box's OnChange) and runs OnClick with
// the arrow pressed. Setting Position writes the box too but runs no OnClick.
#pragma once

#include "vcl/Control.h"

enum TUDBtnType { btNext, btPrev };
enum TUDOrientation { udHorizontal, udVertical };
using TUDClickEvent = std::function<void(TObject* Sender, TUDBtnType Button)>;
using TUDChangingEvent = std::function<void(TObject* Sender, bool& AllowChange)>;

class TUpDown : public TCustomControl {
public:
    explicit TUpDown(TComponent* owner);

    TWinControl* Associate() const { return associate_; }
    void SetAssociate(TWinControl* control);
    int Min() const { return min_; }
    void SetMin(int min) { min_ = min; }
    int Max() const { return max_; }
    void SetMax(int max) { max_ = max; }
    int Position() const;
    void SetPosition(int position);
    int Increment() const { return increment_; }
    void SetIncrement(int increment) { increment_ = increment; }
    bool Wrap() const { return wrap_; }
    void SetWrap(bool wrap) { wrap_ = wrap; }
    bool Thousands() const { return thousands_; }
    void SetThousands(bool thousands) { thousands_ = thousands; }
    TUDOrientation Orientation() const { return orientation_; }
    void SetOrientation(TUDOrientation orientation);

    TUDClickEvent OnClick;
    TUDChangingEvent OnChanging;

    // The user pressed an arrow.
    void Press(TUDBtnType button);

protected:
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    bool TakesFocus() const override { return false; }
    void Notification(TComponent* component, TOperation operation) override;
    void Paint() override;

private:
    void WriteAssociate();
    TWinControl* associate_ = nullptr;
    int min_ = 0;
    int max_ = 100;
    int position_ = 0;
    int increment_ = 1;
    bool wrap_ = false;
    bool thousands_ = true;
    TUDOrientation orientation_ = udVertical;
};
