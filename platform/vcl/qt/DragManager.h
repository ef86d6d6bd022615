// The drag and drop of the original library, inside the program: a drag starts at once or once the
// mouse has moved a few pixels with the button held; while it lasts the control under the mouse is
// asked through OnDragOver whether it accepts the source (the cursor shows the answer); releasing
// the button over an accepting control runs its OnDragDrop, and the source's OnEndDrag ends every
// drag, dropped or not. Form layer internals; tests drive it through the form layer's test support.
#pragma once

#include <QPoint>

#include "vcl/Control.h"

class DragManager {
public:
    static void Begin(TControl* source, bool immediate, int threshold);
    static bool Active();
    // A drag asked for but waiting for the mouse to move far enough.
    static bool Pending();
    static TControl* Source();
    // The mouse is at `position` of `over`'s widget (the control that has the mouse; while the
    // button is held that is the source): finds the control under the screen point and asks it.
    static void Move(TControl* over, QPoint position);
    // The same with the control and its own position given (tests).
    static void MoveOver(TControl* target, QPoint position);
    // The button went up.
    static void Release(QPoint position, TControl* over);
    // Ends the drag over the last control asked, dropping when it accepted and `drop` is set.
    static void End(bool drop);
    static void Cancel() { End(false); }
    // A control is being freed: a drag from or over it ends quietly.
    static void Forget(TControl* control);

private:
    static void Start();
};
