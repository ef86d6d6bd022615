// System variables: the print date and time, and page numbers filled in once the pages are known.
#include "reports/ppSystemVariable.h"

#include "reports/ppBand.h"
#include "reports/ppReport.h"
#include "rtl/DateTime.h"
#include "rtl/SysUtils.h"

// Picks the text for one kind of system variable. The date and time kinds use the display format
// only when it is non-empty, and otherwise the library's default conversion. The page kinds ignore
// the format.
std::string SystemVariableText(TppVarType type, const std::string& displayFormat, int pageNo, int pageCount,
                               TDateTime printed)
{
    switch (type) {
    case vtPrintDateTime:
        return displayFormat.empty() ? DateTimeToStr(printed) : FormatDateTime(displayFormat, printed);
    case vtDate: return displayFormat.empty() ? DateToStr(printed) : FormatDateTime(displayFormat, printed);
    case vtTime: return displayFormat.empty() ? TimeToStr(printed) : FormatDateTime(displayFormat, printed);
    case vtPageNo: return IntToStr(pageNo);
    case vtPageCount: return IntToStr(pageCount);
    // For example, pageNo 3 and pageCount 7 give "Page 3 of 7". The wording is fixed here.
    case vtPageNoDesc: return "Page " + IntToStr(pageNo) + " of " + IntToStr(pageCount);
    }
    // A kind outside the listed cases yields empty text.
    return {};
}

std::string TppSystemVariable::TextOn(int pageNo, int pageCount, TDateTime printed) const
{
    return SystemVariableText(varType_, displayFormat_, pageNo, pageCount, printed);
}

std::string TppSystemVariable::Text() const
{
    const TppReport* report = Band() ? Band()->Report() : nullptr;
    // Text() has no page to go on, so the page kinds show 1 and 1. The time comes from the band's
    // report when there is one, and from Now() otherwise.
    return TextOn(1, 1, report ? report->PrintDateTime() : Now());
}

void TppSystemVariable::Emit(TppPage& page, double bandLeft, double bandTop) const
{
    TppDrawCommand command = TextCommand(bandLeft, bandTop);
    // Page kinds leave their text empty and carry the kind and format on the command. Every other
    // kind is written out as text right away.
    if (varType_ == vtPageNo || varType_ == vtPageCount || varType_ == vtPageNoDesc) {
        command.pageVariable = true;
        command.varType = varType_;
        command.displayFormat = displayFormat_;
    } else {
        command.text = Text();
    }
    page.commands.push_back(std::move(command));
}
