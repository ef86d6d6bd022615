// The working window of long jobs.
#include "foundation/frmWorking.h"

#include <algorithm>

#include "foundation/FormConventions.h"
#include "vcl/Animate.h"
#include "vcl/Application.h"
#include "vcl/Label.h"
#include "vcl/Panel.h"

namespace {

// The same gap is used around the animation and the text and between them.
constexpr int Margin = 16;

}  // namespace

TfrmWorking::TfrmWorking(TComponent* owner) : TForm(owner)
{
    SetName("frmWorking");
    SetCaption("Preview HTML");
    SetBorderStyle(bsNone);
    SetFormStyle(fsStayOnTop);

    panBuilding = new TPanel(this);
    panBuilding->SetName("panBuilding");
    panBuilding->SetParent(this);
    panBuilding->SetCaption("");
    panBuilding->SetBevelInner(bvLowered);
    panBuilding->SetColor(14286844);
    panBuilding->SetAlign(alClient);

    aniWorking = new TAnimate(this);
    aniWorking->SetName("aniWorking");
    aniWorking->SetParent(panBuilding);
    aniWorking->SetCommonAVI(aviFindComputer);
    aniWorking->SetBounds(Margin, Margin, 48, 48);

    lblTitle = new TLabel(this);
    lblTitle->SetName("lblTitle");
    lblTitle->SetParent(panBuilding);
    lblTitle->SetAlignment(taCenter);
    lblTitle->Font()->SetName("Comic Sans MS");
    lblTitle->Font()->SetHeight(-29);
    lblTitle->Font()->SetStyle(TFontStyles(fsBold));
    lblTitle->SetCaption("Checking HTML...");
    // This fits the form to the default caption. FormShow fits it again, for a caption set after
    // construction.
    FitToText();

    OnShow = Handler(this, &TfrmWorking::FormShow);
    OnClose = Handler(this, &TfrmWorking::FormClose);
}

TfrmWorking::~TfrmWorking()
{
    // The global is cleared only when it still points at this window, so destroying an older
    // window leaves a newer one in place.
    if (frmWorking == this) frmWorking = nullptr;
}

// The window takes the size of its contents: the animation, then the text beside it.
void TfrmWorking::FitToText()
{
    // The height is the taller of the animation and the title, plus a margin above and below. With
    // the 48-high animation and a 40-high title, that gives 80. The title is then centred at top
    // 20 and the animation at top 16.
    const int height = std::max(aniWorking->Height(), lblTitle->Height()) + 2 * Margin;
    lblTitle->SetBounds(aniWorking->Left() + aniWorking->Width() + Margin, (height - lblTitle->Height()) / 2,
                        lblTitle->Width(), lblTitle->Height());
    aniWorking->SetTop((height - aniWorking->Height()) / 2);
    // The width runs to the title's right edge plus a margin. The title starts at 16 + 48 + 16 =
    // 80.
    SetClientWidth(lblTitle->Left() + lblTitle->Width() + Margin);
    SetClientHeight(height);
}

void TfrmWorking::FormShow(TObject*)
{
    FitToText();
    CenterForm(this);
    StyleForm(this);
    aniWorking->SetActive(true);
    // Handling the pending messages lets the window paint and the animation start before the
    // caller's job takes the thread.
    Application->ProcessMessages();
}

void TfrmWorking::FormClose(TObject*, TCloseAction&) { aniWorking->SetActive(false); }

void ShowWorking(const std::string& text)
{
    frmWorking = new TfrmWorking(Application);
    // The caption is set before Show, so FormShow's FitToText sizes the window for this text.
    frmWorking->lblTitle->SetCaption(text);
    frmWorking->Show();
    frmWorking->aniWorking->SetActive(true);
    Application->ProcessMessages();
    // Repaint forces the window to draw at once, on top of the pending messages handled just
    // before.
    frmWorking->Repaint();
}
