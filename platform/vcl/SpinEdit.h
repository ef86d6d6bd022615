// TSpinEdit: an edit box for a whole number between MinValue and MaxValue (both 0: no limits),
// with arrows that step it by Increment. Assigning Value or Text, and typing, runs OnChange.
#pragma once

#include "vcl/Control.h"

class TSpinEdit : public TWinControl {
public:
    explicit TSpinEdit(TComponent* owner);

    int Value() const;
    void SetValue(int value);
    int MinValue() const { return minValue_; }
    void SetMinValue(int value);
    int MaxValue() const { return maxValue_; }
    void SetMaxValue(int value);
    int Increment() const { return increment_; }
    void SetIncrement(int increment);
    bool EditorEnabled() const { return editorEnabled_; }
    void SetEditorEnabled(bool enabled);
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool readOnly);
    void SelectAll();

    TNotifyEvent OnChange;

    // For the form layer.
    void Changed();

protected:
    std::string GetText() const override;
    void SetTextValue(const std::string& text) override;
    bool WantsChars() const override { return true; }

private:
    void ApplyRange();
    int minValue_ = 0;
    int maxValue_ = 0;
    int increment_ = 1;
    bool editorEnabled_ = true;
    bool readOnly_ = false;
};
