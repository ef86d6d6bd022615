// How long a dialog of 60 controls takes to be made, shown and closed: the time a person waits
// for a form to open. Run a release build:
//   ninja -C build/release vcl_benchmark && QT_QPA_PLATFORM=offscreen build/release/bin/vcl_benchmark
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "vcl/Application.h"
#include "vcl/Button.h"
#include "vcl/CheckBox.h"
#include "vcl/ComboBox.h"
#include "vcl/Edit.h"
#include "vcl/Form.h"
#include "vcl/Label.h"
#include "vcl/ListBox.h"
#include "vcl/Panel.h"

namespace {

const bool offscreen = [] {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    return true;
}();

// Twelve rows of a label, an edit, a combo box, a check box and a button on three panels: 60
// controls, as the program's larger edit dialogs have.
TForm* MakeDialog()
{
    auto* form = new TForm(Application);
    form->SetBorderStyle(bsDialog);
    form->SetBounds(100, 100, 640, 480);
    auto* panel = new TPanel(form);
    panel->SetParent(form);
    panel->SetAlign(alClient);
    for (int row = 0; row < 12; ++row) {
        const int top = 8 + row * 30;
        auto* label = new TLabel(form);
        label->SetParent(panel);
        label->SetBounds(8, top + 3, 80, 13);
        label->SetCaption("Field " + std::to_string(row));
        auto* edit = new TEdit(form);
        edit->SetParent(panel);
        edit->SetBounds(100, top, 150, 21);
        edit->SetText("Value");
        auto* combo = new TComboBox(form);
        combo->SetParent(panel);
        combo->SetBounds(260, top, 120, 21);
        combo->Items()->Add("One");
        combo->Items()->Add("Two");
        auto* check = new TCheckBox(form);
        check->SetParent(panel);
        check->SetBounds(390, top, 100, 17);
        check->SetCaption("Active");
        auto* button = new TButton(form);
        button->SetParent(panel);
        button->SetBounds(500, top, 75, 25);
        button->SetCaption("&Pick");
    }
    return form;
}

void CreateShowAndCloseADialogOf60Controls(benchmark::State& state)
{
    Application->Initialize();
    for (auto _ : state) {
        TForm* form = MakeDialog();
        form->Show();
        Application->ProcessMessages();
        form->Close();
        form->Release();
        Application->ProcessMessages();
    }
}
BENCHMARK(CreateShowAndCloseADialogOf60Controls)->Unit(benchmark::kMillisecond);

}  // namespace
