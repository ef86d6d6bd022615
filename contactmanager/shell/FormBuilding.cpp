// The control makers of FormBuilding.h.
#include "shell/FormBuilding.h"

// Unlike the other makers it sets only the position, not a size.
TLabel* MakeLabel(TComponent* owner, TWinControl* parent, const char* name, const std::string& caption, int left,
                  int top)
{
    auto* label = new TLabel(owner);
    label->SetName(name);
    label->SetParent(parent);
    label->SetCaption(caption);
    label->SetLeft(left);
    label->SetTop(top);
    return label;
}

TEdit* MakeEdit(TComponent* owner, TWinControl* parent, const char* name, int left, int top, int width,
                int maxLength, TEditCharCase charCase, bool password)
{
    // The height is fixed at 21 pixels; the width is the caller's.
    auto* edit = MakeControl<TEdit>(owner, parent, name, left, top, width, 21);
    edit->SetMaxLength(maxLength);
    edit->SetCharCase(charCase);
    // Without password the password character is left as the control has it.
    if (password) edit->SetPasswordChar('*');
    return edit;
}

TButton* MakeButton(TComponent* owner, TWinControl* parent, const char* name, const std::string& caption, int left,
                    int top, const std::string& hint)
{
    // A fixed 75 by 25 size, so callers give only the top-left corner.
    auto* button = MakeControl<TButton>(owner, parent, name, left, top, 75, 25);
    button->SetCaption(caption);
    // An empty hint sets neither Hint nor ShowHint.
    if (!hint.empty()) {
        button->SetHint(hint);
        button->SetShowHint(true);
    }
    return button;
}
