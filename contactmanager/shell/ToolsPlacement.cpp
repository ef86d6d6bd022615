// The placement of Tools dialogs; see ToolsPlacement.h.
#include "shell/ToolsPlacement.h"

#include "rtl/SysUtils.h"
#include "vcl/Application.h"
#include "vcl/Form.h"
#include "vcl/Screen.h"

namespace {

// The width or height of a named control of a form; 0 when either is missing.
int ControlWidth(const TCustomForm* form, const char* name)
{
    // A null form, or a missing or non-control component, gives 0, so an absent window shifts the
    // dialog by nothing.
    auto* control = form ? dynamic_cast<TControl*>(form->FindComponent(name)) : nullptr;
    return control ? control->Width() : 0;
}

int ControlHeight(const TCustomForm* form, const char* name)
{
    auto* control = form ? dynamic_cast<TControl*>(form->FindComponent(name)) : nullptr;
    return control ? control->Height() : 0;
}

}  // namespace

TCustomForm* FindOpenForm(const std::string& name)
{
    // Scans the screen's forms in order, and the first case-insensitive name match wins.
    for (int i = 0; i < Screen->FormCount(); ++i)
        if (AnsiSameText(Screen->Forms(i)->Name(), name)) return Screen->Forms(i);
    return nullptr;
}

bool ToolsWindowOpen() { return FindOpenForm("frmNewTools") != nullptr; }

int ToolsAreaLeft(const TCustomForm* dialog)
{
    const TCustomForm* main = Application->MainForm();
    // With no main form the width counts as 0, which puts the dialog's centre left of the screen
    // edge.
    const int mainWidth = main ? main->Width() : 0;
    // Centres on the main window, then moves right by half the Tools navigation bar. With main
    // 800, dialog 400 and bar 160, the result is 200 + 80 = 280.
    return (mainWidth - dialog->Width()) / 2 + ControlWidth(FindOpenForm("frmNewTools"), "mnuMenu") / 2;
}

void PlaceOverToolsArea(TCustomForm* dialog)
{
    const TCustomForm* main = Application->MainForm();
    const int mainHeight = main ? main->Height() : 0;
    dialog->SetLeft(ToolsAreaLeft(dialog));
    // The same centring vertically, lowered by half the main tool bar plus 8. With main 600,
    // dialog 300 and bar 30, the result is 150 + 15 + 8 = 173.
    dialog->SetTop((mainHeight - dialog->Height()) / 2 + ControlHeight(main, "tolMain") / 2 + 8);
}
