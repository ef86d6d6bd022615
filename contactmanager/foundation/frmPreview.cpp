// The print preview window of every report of the program.
#include "foundation/frmPreview.h"

#include <vector>

#include "foundation/FormConventions.h"
#include "reports/ppReport.h"
#include "reports/ppTexts.h"
#include "reports/ppViewer.h"
#include "rtl/SysUtils.h"
#include "vcl/BitBtn.h"
#include "vcl/Canvas.h"
#include "vcl/Label.h"
#include "vcl/MaskEdit.h"
#include "vcl/PaintBox.h"
#include "vcl/Panel.h"
#include "vcl/Screen.h"
#include "vcl/ScrollBox.h"
#include "vcl/SpeedButton.h"
#include "win/VirtualKeys.h"

namespace {

enum class Glyph { WholePage, PageWidth, FullSize, First, Prior, Next, Last };

// The tool bar's pictures, 16 pixels square, drawn here rather than shipped; the olive of the
// bottom-left pixel is the transparent colour.
void DrawGlyph(TSpeedButton* button, Glyph glyph)
{
    TBitmap bitmap;
    bitmap.SetSize(16, 16);
    TCanvas* canvas = bitmap.Canvas();
    canvas->Brush()->SetColor(clOlive);
    canvas->FillRect(Rect(0, 0, 16, 16));
    canvas->Pen()->SetColor(clBlack);
    // Draws a page outline with text lines every 2 pixels. For WholePage (3, 1, 13, 15) the lines
    // fall at y = 4, 6, 8, 10 and 12.
    const auto page = [canvas](int left, int top, int right, int bottom) {
        canvas->Brush()->SetColor(clWhite);
        canvas->Rectangle(left, top, right, bottom);
        for (int y = top + 3; y < bottom - 2; y += 2) {
            canvas->MoveTo(left + 2, y);
            canvas->LineTo(right - 2, y);
        }
    };
    // A black brush fills the arrow polygons and the bars of First and Last.
    canvas->Brush()->SetColor(clBlack);
    switch (glyph) {
    case Glyph::WholePage: page(3, 1, 13, 15); break;
    case Glyph::PageWidth:
        page(1, 3, 15, 13);
        break;
    case Glyph::FullSize:
        // The olive brush puts the text on the transparent colour, so only the letters show.
        canvas->Brush()->SetColor(clOlive);
        canvas->Font()->SetName("Arial");
        canvas->Font()->SetHeight(-9);
        canvas->Font()->SetStyle(TFontStyles(fsBold));
        canvas->TextOut(1, 3, "1:1");
        break;
    case Glyph::First:
        canvas->FillRect(Rect(3, 4, 5, 12));
        canvas->Polygon({{11, 4}, {11, 11}, {7, 8}});
        break;
    case Glyph::Prior: canvas->Polygon({{10, 4}, {10, 11}, {6, 8}}); break;
    case Glyph::Next: canvas->Polygon({{6, 4}, {6, 11}, {10, 8}}); break;
    case Glyph::Last:
        canvas->Polygon({{4, 4}, {4, 11}, {8, 8}});
        canvas->FillRect(Rect(11, 4, 13, 12));
        break;
    }
    button->SetGlyph(&bitmap);
}

TPanel* MakePanel(TfrmPreview* form, TWinControl* parent, const char* name, TAlign align)
{
    auto* panel = new TPanel(form);
    panel->SetName(name);
    panel->SetParent(parent);
    panel->SetCaption("");
    panel->SetBevelOuter(bvNone);
    panel->SetAlign(align);
    return panel;
}

TBitBtn* MakeButton(TfrmPreview* form, TWinControl* parent, const char* name, const char* caption, int left, int tag)
{
    auto* button = new TBitBtn(form);
    button->SetName(name);
    button->SetParent(parent);
    button->SetCaption(caption);
    button->SetBounds(left, 8, 75, 25);
    button->SetTag(tag);
    return button;
}

// Every speed button goes on panToolbar; callers space them 26 pixels apart.
TSpeedButton* MakeSpeedButton(TfrmPreview* form, const char* name, int left, Glyph glyph)
{
    auto* button = new TSpeedButton(form);
    button->SetName(name);
    button->SetParent(form->panToolbar);
    button->SetBounds(left, 2, 25, 25);
    button->SetShowHint(true);
    DrawGlyph(button, glyph);
    return button;
}

TMaskEdit* MakePageEdit(TfrmPreview* form, const char* name, int left, int width)
{
    auto* edit = new TMaskEdit(form);
    edit->SetName(name);
    edit->SetParent(form->panToolbar);
    edit->SetBounds(left, 4, width, 21);
    return edit;
}

}  // namespace

TfrmPreview::TfrmPreview(TComponent* owner) : TppCustomPreviewer(owner)
{
    SetName("frmPreview");
    SetCaption("Print Preview");
    SetBorderStyle(bsSingle);
    SetBorderIcons(biSystemMenu | biHelp);
    SetClientWidth(640);
    SetClientHeight(480);

    panBackBtn = MakePanel(this, this, "panBackBtn", alBottom);
    panBackBtn->SetHeight(41);
    panButtons = MakePanel(this, panBackBtn, "panButtons", alRight);
    panButtons->SetWidth(256);
    cmdPrint = MakeButton(this, panButtons, "cmdPrint", "&Print", 4, 5);
    cmdPrint->SetHint("Print The Report");
    cmdPrint->SetShowHint(true);
    cmdClose = MakeButton(this, panButtons, "cmdClose", "&Close", 88, 8);
    cmdClose->SetHint("Close Current Screen");
    cmdClose->SetShowHint(true);
    cmdClose->SetCancel(true);
    cmdHelp = MakeButton(this, panButtons, "cmdHelp", "&Help", 172, 3);

    panToolbar = MakePanel(this, panBackBtn, "panToolbar", alNone);
    panToolbar->SetBounds(8, 6, 286, 29);
    spbPreviewWhole = MakeSpeedButton(this, "spbPreviewWhole", 0, Glyph::WholePage);
    spbPreviewWidth = MakeSpeedButton(this, "spbPreviewWidth", 26, Glyph::PageWidth);
    spbPreview100Percent = MakeSpeedButton(this, "spbPreview100Percent", 52, Glyph::FullSize);
    // One group lets only one zoom button be down at a time. AllowAllUp lets ShowZoomSetting leave
    // all three up when a typed percentage matches none of them.
    for (TSpeedButton* zoom : {spbPreviewWhole, spbPreviewWidth, spbPreview100Percent}) {
        zoom->SetGroupIndex(1);
        zoom->SetAllowAllUp(true);
    }
    spbPreview100Percent->SetDown(true);
    txtZoom = MakePageEdit(this, "txtZoom", 82, 48);
    // Up to three digits followed by a literal " %". The 0 keeps the literal out of Text, and
    // blanks show as spaces, so Text trims down to the digits alone.
    txtZoom->SetEditMask("999\\ %;0; ");
    txtZoom->SetMaxLength(5);
    txtZoom->SetText("100");
    spbPreviewFirst = MakeSpeedButton(this, "spbPreviewFirst", 136, Glyph::First);
    spbPreviewPrior = MakeSpeedButton(this, "spbPreviewPrior", 162, Glyph::Prior);
    txtPage = MakePageEdit(this, "txtPage", 192, 38);
    spbPreviewNext = MakeSpeedButton(this, "spbPreviewNext", 234, Glyph::Next);
    spbPreviewLast = MakeSpeedButton(this, "spbPreviewLast", 260, Glyph::Last);

    // Thin margin panels on the top, left and right, with panBack filling what is left above the
    // button strip.
    panTop = MakePanel(this, this, "panTop", alTop);
    panTop->SetHeight(4);
    panLeft = MakePanel(this, this, "panLeft", alLeft);
    panLeft->SetWidth(4);
    panRight = MakePanel(this, this, "panRight", alRight);
    panRight->SetWidth(4);
    panBack = MakePanel(this, this, "panBack", alClient);
    panBack->SetBevelOuter(bvLowered);

    ppViewer1 = new TppViewer(this);
    ppViewer1->SetName("ppViewer1");
    ppViewer1->SetParent(panBack);
    lblStatus = new TLabel(this);
    lblStatus->SetName("lblStatus");
    lblStatus->SetParent(panBack);
    lblStatus->SetAutoSize(false);
    lblStatus->SetCaption("");

    OnShow = Handler(this, &TfrmPreview::FormShow);
    panBack->OnResize = Handler(this, &TfrmPreview::panBackResize);
    cmdClose->OnClick = Handler(this, &TfrmPreview::cmdCloseClick);
    cmdPrint->OnClick = Handler(this, &TfrmPreview::cmdPrintClick);
    ppViewer1->OnPrintStateChange = Handler(this, &TfrmPreview::ppViewer1PrintStateChange);
    ppViewer1->OnStatusChange = Handler(this, &TfrmPreview::ppViewer1StatusChange);
    ppViewer1->OnPageChange = Handler(this, &TfrmPreview::ppViewer1PageChange);
    txtPage->OnKeyPress = Handler(this, &TfrmPreview::txtPageKeyPress);
    spbPreviewFirst->OnClick = Handler(this, &TfrmPreview::spbPreviewFirstClick);
    spbPreviewPrior->OnClick = Handler(this, &TfrmPreview::spbPreviewPriorClick);
    spbPreviewNext->OnClick = Handler(this, &TfrmPreview::spbPreviewNextClick);
    spbPreviewLast->OnClick = Handler(this, &TfrmPreview::spbPreviewLastClick);
    spbPreviewWhole->OnClick = Handler(this, &TfrmPreview::spbPreviewWholeClick);
    spbPreviewWidth->OnClick = Handler(this, &TfrmPreview::spbPreviewWidthClick);
    spbPreview100Percent->OnClick = Handler(this, &TfrmPreview::spbPreview100PercentClick);
    txtZoom->OnKeyPress = Handler(this, &TfrmPreview::txtZoomKeyPress);
    txtZoom->OnKeyDown = Handler(this, &TfrmPreview::txtZoomKeyDown);
    // Called once here so the viewer and status line are placed before any resize event arrives.
    panBackResize(panBack);
}

// Sets the hints and captions from the report library's strings.
void TfrmPreview::LanguageChanged()
{
    cmdPrint->SetHint(ppLoadStr(ppTextPrint));
    spbPreviewWhole->SetHint(ppLoadStr(ppTextWholePage));
    spbPreviewWidth->SetHint(ppLoadStr(ppTextPageWidth));
    spbPreview100Percent->SetHint(ppLoadStr(ppText100Percent));
    spbPreviewFirst->SetHint(ppLoadStr(ppTextFirstPage));
    spbPreviewPrior->SetHint(ppLoadStr(ppTextPriorPage));
    spbPreviewNext->SetHint(ppLoadStr(ppTextNextPage));
    spbPreviewLast->SetHint(ppLoadStr(ppTextLastPage));
    cmdClose->SetCaption(ppLoadStr(ppTextClose));
    SetCaption(ppLoadStr(ppTextPrintPreview));
}

void TfrmPreview::ReportAssigned()
{
    // Without a report the viewer keeps whatever it had.
    if (Report()) ppViewer1->SetReport(Report());
}

void TfrmPreview::FormShow(TObject*)
{
    StyleForm(this);
    // The form is sized to the screen's work area first; the toolbar is then centred in the
    // strip's new width.
    SetBoundsRect(Screen->WorkAreaRect());
    panToolbar->SetLeft((panBackBtn->Width() - panToolbar->Width()) / 2);
}

void TfrmPreview::panBackResize(TObject*)
{
    ppViewer1->SetBounds(8, 8, panBack->Width() - 21, panBack->Height() - 35);
    lblStatus->SetBounds(8, ppViewer1->Top() + ppViewer1->Height() + 11, ppViewer1->Width(), lblStatus->Height());
}

void TfrmPreview::cmdCloseClick(TObject*)
{
    // While the viewer is busy this button reads Cancel, set in ppViewer1PrintStateChange, and
    // stops the work instead of closing.
    if (ppViewer1->Busy()) ppViewer1->Cancel();
    else CloseForm(this);
}

void TfrmPreview::cmdPrintClick(TObject*) { ppViewer1->Print(); }

// While busy, the page and zoom boxes are disabled and the hourglass shows over the viewer and the
// button strip. cmdClose keeps the normal pointer because it acts as Cancel then.
void TfrmPreview::ppViewer1PrintStateChange(TObject*)
{
    const bool busy = ppViewer1->Busy();
    const TCursor cursor = busy ? crHourGlass : crDefault;
    txtZoom->SetEnabled(!busy);
    txtPage->SetEnabled(!busy);
    cmdClose->SetCaption(ppLoadStr(busy ? ppTextCancel : ppTextClose));
    for (TControl* control : std::vector<TControl*>{ppViewer1->ScrollBox(), ppViewer1->PaintBox(), panBackBtn, panToolbar})
        control->SetCursor(cursor);
    cmdClose->SetCursor(crDefault);
    // The pointer is put where it is, so that the new cursor shows without waiting for a move.
    Mouse->SetCursorPos(Mouse->CursorPos());
}

void TfrmPreview::ppViewer1StatusChange(TObject*) { lblStatus->SetCaption(ppViewer1->Status()); }

void TfrmPreview::ppViewer1PageChange(TObject*)
{
    // The page box and the zoom box follow every page change, including those made by the viewer
    // itself.
    txtPage->SetText(IntToStr(ppViewer1->AbsolutePageNo()));
    txtZoom->SetText(IntToStr(ppViewer1->CalculatedZoom()));
}

void TfrmPreview::txtPageKeyPress(TObject*, char& Key)
{
    // Only Enter acts. A page number that will not parse is ignored, but the Enter is still
    // cancelled by setting Key to 0.
    if (Key != '\r') return;
    int page = 0;
    if (TryStrToInt(Trim(txtPage->Text()), page)) ppViewer1->GotoPage(page);
    Key = 0;
}

void TfrmPreview::spbPreviewFirstClick(TObject*) { ppViewer1->FirstPage(); }
void TfrmPreview::spbPreviewPriorClick(TObject*) { ppViewer1->PriorPage(); }
void TfrmPreview::spbPreviewNextClick(TObject*) { ppViewer1->NextPage(); }
void TfrmPreview::spbPreviewLastClick(TObject*) { ppViewer1->LastPage(); }

void TfrmPreview::ShowZoomSetting()
{
    // Each zoom button is pressed only when the viewer's setting is exactly its own, so a typed
    // percentage leaves all three up.
    spbPreviewWhole->SetDown(ppViewer1->ZoomSetting() == zsWholePage);
    spbPreviewWidth->SetDown(ppViewer1->ZoomSetting() == zsPageWidth);
    spbPreview100Percent->SetDown(ppViewer1->ZoomSetting() == zs100Percent);
    txtZoom->SetText(IntToStr(ppViewer1->CalculatedZoom()));
}

void TfrmPreview::spbPreviewWholeClick(TObject*)
{
    ppViewer1->SetZoomSetting(zsWholePage);
    ShowZoomSetting();
}

void TfrmPreview::spbPreviewWidthClick(TObject*)
{
    ppViewer1->SetZoomSetting(zsPageWidth);
    ShowZoomSetting();
}

void TfrmPreview::spbPreview100PercentClick(TObject*)
{
    ppViewer1->SetZoomSetting(zs100Percent);
    ShowZoomSetting();
}

void TfrmPreview::txtZoomKeyPress(TObject*, char& Key)
{
    if (Key != '\r') return;
    int percentage = 0;
    // Text that will not parse zooms to 100; "150" zooms to 150.
    if (!TryStrToInt(Trim(txtZoom->Text()), percentage)) percentage = 100;
    ppViewer1->SetZoomPercentage(percentage);
    ShowZoomSetting();
    Key = 0;
}

void TfrmPreview::txtZoomKeyDown(TObject*, WORD& Key, TShiftState Shift)
{
    // With Ctrl the page keys and Home/End move between pages. Without it, keys scroll the
    // viewer's area by a whole client height or width: Down from position 100 in a 400-high area
    // asks for 500.
    if (Shift.Contains(ssCtrl)) {
        switch (Key) {
        case VK_PRIOR: ppViewer1->PriorPage(); break;
        case VK_NEXT: ppViewer1->NextPage(); break;
        case VK_END: ppViewer1->LastPage(); break;
        case VK_HOME: ppViewer1->FirstPage(); break;
        default: break;
        }
        return;
    }
    TScrollBox* area = ppViewer1->ScrollBox();
    TControlScrollBar* vertical = area->VertScrollBar();
    TControlScrollBar* horizontal = area->HorzScrollBar();
    switch (Key) {
    case VK_PRIOR:
    case VK_UP: vertical->SetPosition(vertical->Position() - area->ClientHeight()); break;
    case VK_NEXT:
    case VK_DOWN: vertical->SetPosition(vertical->Position() + area->ClientHeight()); break;
    case VK_LEFT: horizontal->SetPosition(horizontal->Position() - area->ClientWidth()); break;
    case VK_RIGHT: horizontal->SetPosition(horizontal->Position() + area->ClientWidth()); break;
    default: break;
    }
}

void RegisterPreviewForm()
{
    // The report library makes this form, through the factory, for each report preview;
    // UnRegisterPreviewForm removes it again.
    ppRegisterPreviewForm([](TComponent* owner) { return new TfrmPreview(owner); });
}

void UnRegisterPreviewForm() { ppUnRegisterPreviewForm(); }
