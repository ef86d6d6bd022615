// TppVariable: a value the program computes each time the band prints: OnCalc gets the value (its
// last one, Null at first) and sets it. A variable made by a template without a handler prints its
// expression instead: text in which "{Pipeline.Field}" stands for that field of the pipeline's
// current record ("Report Requested By:- {plInfo.Full_Name}"), and "{{" for a brace.
#pragma once

#include <functional>
#include <string>

#include "reports/ppComponent.h"
#include "rtl/Variant.h"

class TppReport;

using TppCalcEvent = std::function<void(TObject* Sender, Variant& Value)>;

class TppVariable : public TppCustomText {
public:
    explicit TppVariable(TComponent* owner) : TppCustomText(owner) {}

    const Variant& Value() const { return value_; }
    void SetValue(const Variant& value) { value_ = value; }
    const std::string& Expression() const { return expression_; }
    void SetExpression(const std::string& expression) { expression_ = expression; }
    const std::string& DisplayFormat() const { return displayFormat_; }
    void SetDisplayFormat(const std::string& format) { displayFormat_ = format; }

    std::string Text() const override;
    void Prepare() override;

    TppCalcEvent OnCalc;

private:
    std::string Evaluate() const;
    Variant value_;
    std::string expression_;
    std::string displayFormat_;
};
