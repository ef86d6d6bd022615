// TppSystemVariable: what the report engine itself knows while it prints: the moment printing
// began (vtPrintDateTime, vtDate, vtTime, written with the display format when one is given), the
// page number, the page count and "Page 3 of 7" (vtPageNoDesc).
#pragma once

#include <string>

#include "reports/ppComponent.h"
#include "rtl/Clock.h"

class TppSystemVariable : public TppCustomText {
public:
    explicit TppSystemVariable(TComponent* owner) : TppCustomText(owner) {}

    TppVarType VarType() const { return varType_; }
    void SetVarType(TppVarType type) { varType_ = type; }
    const std::string& DisplayFormat() const { return displayFormat_; }
    void SetDisplayFormat(const std::string& format) { displayFormat_ = format; }

    // The text on a page of a report that began printing at `printed`.
    std::string TextOn(int pageNo, int pageCount, TDateTime printed) const;
    std::string Text() const override;
    void Emit(TppPage& page, double bandLeft, double bandTop) const override;

private:
    TppVarType varType_ = vtPrintDateTime;
    std::string displayFormat_;
};

// The text of a system variable of that kind on a page.
std::string SystemVariableText(TppVarType type, const std::string& displayFormat, int pageNo, int pageCount,
                               TDateTime printed);
