// The report engine's texts.
#include "reports/ppTexts.h"

// Gives the English text for each id. The switch names all eleven enumerators, so only a value
// outside the enum reaches the empty string at the end.
std::string ppLoadStr(TppTextId id)
{
    switch (id) {
    case ppTextPrint: return "Print";
    case ppTextWholePage: return "Whole Page";
    case ppTextPageWidth: return "Page Width";
    case ppText100Percent: return "100 %";
    case ppTextFirstPage: return "First Page";
    case ppTextPriorPage: return "Prior Page";
    case ppTextNextPage: return "Next Page";
    case ppTextLastPage: return "Last Page";
    case ppTextClose: return "&Close";
    case ppTextCancel: return "&Cancel";
    case ppTextPrintPreview: return "Print Preview";
    }
    return {};
}
