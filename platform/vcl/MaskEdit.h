// TMaskEdit: an edit box that takes only what its EditMask allows, in the original's mask
// language: "0" a digit that must be given, "9" a digit that may, "#" a digit or sign, "L"/"l" a
// letter, "A"/"a" a letter or digit, "C"/"c" any character (capitals: required), ">" and "<" turn
// what follows into capitals or small letters, "\" makes the next character a literal; then
// ";0" or ";1" (whether Text keeps the literals) and ";" with the blank character. Text holds what
// was typed (with the literals when the mask says so); EditText always holds them.
#pragma once

#include "vcl/Edit.h"

class TMaskEdit : public TEdit {
public:
    explicit TMaskEdit(TComponent* owner);

    const std::string& EditMask() const { return editMask_; }
    void SetEditMask(const std::string& mask);
    std::string EditText() const;

protected:
    std::string GetText() const override;
    void SetTextValue(const std::string& text) override;

private:
    std::string editMask_;
    bool saveLiterals_ = true;
    char blank_ = '_';
};

// The Qt input mask for a mask of the original, and whether Text keeps literals.
std::string QtInputMask(const std::string& mask, bool& saveLiterals, char& blank);
