// The report engine's own texts, for the preview window's captions and hints (English is the one
// language the engine speaks).
#pragma once

#include <string>

enum TppTextId {
    ppTextPrint,
    ppTextWholePage,
    ppTextPageWidth,
    ppText100Percent,
    ppTextFirstPage,
    ppTextPriorPage,
    ppTextNextPage,
    ppTextLastPage,
    ppTextClose,
    ppTextCancel,
    ppTextPrintPreview,
};

std::string ppLoadStr(TppTextId id);
