// The message form and ShowMessageBox, which every unit of Marnova calls through MessageBox.h.
#include "foundation/frmMessageBox.h"

#include "foundation/FormConventions.h"
#include "foundation/Globals.h"
#include "foundation/MessageBox.h"
#include "vcl/Application.h"
#include "vcl/FlatButton.h"
#include "vcl/Graphic.h"
#include "vcl/Image.h"
#include "vcl/Label.h"
#include "vcl/Panel.h"
#include "win/Sounds.h"

namespace {

// FormColour is the border around the panel. PanelYellow replaces PanelGrey for the panel and
// buttons when ColourDepth is not "HI".
constexpr TColor FormColour = 9737364;
constexpr TColor PanelGrey = 14606046;
constexpr TColor PanelYellow = 8454143;
constexpr TColor ButtonHotColour = 4194368;
// The least width keeps the two-button rows (153 pixels together) and the picture inside the form.
constexpr int MinimumFormWidth = 174;

// The four pictures, drawn as the desktop's message icons were: a red disc with a white cross, a
// yellow triangle with "!", and blue discs with "i" and "?". The background is the bottom-left
// pixel's colour, which the image leaves out.
enum class Picture { Error, Warning, Information, Question };

void DrawPicture(TImage& image, Picture picture)
{
    constexpr TColor background = clFuchsia;  // left out when drawn
    TBitmap* bitmap = image.Picture()->Bitmap();
    bitmap->SetSize(32, 32);
    TCanvas* canvas = bitmap->Canvas();
    canvas->Brush()->SetColor(background);
    canvas->FillRect(Rect(0, 0, 32, 32));
    canvas->Pen()->SetWidth(1);
    TFont* font = canvas->Font();
    font->SetName("Times New Roman");
    font->SetStyle(TFontStyles(fsBold));
    font->SetColor(clWhite);
    // Centres text across the 32 pixels: a glyph 6 wide starts at 13. The brush is cleared so the
    // text paints no box over the shape, then made solid again for later fills.
    auto centredText = [&](const std::string& text, TColor colour, int height, int y) {
        font->SetHeight(-height);
        font->SetColor(colour);
        canvas->Brush()->SetStyle(bsClear);
        canvas->TextOut((32 - canvas->TextWidth(text)) / 2, y, text);
        canvas->Brush()->SetStyle(bsSolid);
    };
    switch (picture) {
    case Picture::Error:
        canvas->Pen()->SetColor(clMaroon);
        canvas->Brush()->SetColor(clRed);
        canvas->Ellipse(1, 1, 31, 31);
        canvas->Pen()->SetColor(clWhite);
        canvas->Pen()->SetWidth(3);
        canvas->MoveTo(10, 10);
        canvas->LineTo(22, 22);
        canvas->MoveTo(22, 10);
        canvas->LineTo(10, 22);
        break;
    case Picture::Warning:
        canvas->Pen()->SetColor(clBlack);
        canvas->Brush()->SetColor(clYellow);
        canvas->Polygon({{16, 1}, {31, 29}, {1, 29}});
        centredText("!", clBlack, 20, 8);
        break;
    case Picture::Information:
    case Picture::Question:
        canvas->Pen()->SetColor(clNavy);
        canvas->Brush()->SetColor(clWhite);
        canvas->Ellipse(1, 1, 31, 31);
        centredText(picture == Picture::Information ? "i" : "?", clBlue, 24, 2);
        break;
    }
    bitmap->SetTransparent(true);
    image.SetTransparent(true);
}

// All four pictures share the spot at (8, 8) and start hidden; ShowMessageBox shows just the one
// that matches the kind.
TImage* MakePicture(TfrmMessageBox* form, const char* name, Picture picture)
{
    auto* image = new TImage(form);
    image->SetName(name);
    image->SetParent(form->panMessage);
    image->SetBounds(8, 8, 32, 32);
    image->SetVisible(false);
    DrawPicture(*image, picture);
    return image;
}

// Buttons start hidden at 73 by 25; ShowMessageBox moves and shows only those the box uses.
TFlatButton* MakeButton(TfrmMessageBox* form, const char* name, const char* caption)
{
    auto* button = new TFlatButton(form);
    button->SetName(name);
    button->SetParent(form->panMessage);
    button->SetCaption(caption);
    button->SetBounds(0, 0, 73, 25);
    button->SetVisible(false);
    button->SetColor(PanelGrey);
    button->Font()->SetName("Comic Sans MS");
    button->SetHotColor(ButtonHotColour);
    button->SetInactiveColor(clGray);
    return button;
}

// What a box answers when it is closed without a button (the window's close): the answer that
// changes nothing.
int SafeAnswer(int buttons)
{
    switch (buttons) {
    // Answer codes follow the buttons: Yes 5, No 6, OK 8 and Cancel 0. A Yes/No box closed this
    // way answers No, and every other box answers Cancel's 0.
    case 8: return 8;  // the only answer an OK box has
    case 9: return 6;
    default: return 0;
    }
}

}  // namespace

TfrmMessageBox::TfrmMessageBox(TComponent* owner) : TForm(owner)
{
    SetName("frmMessageBox");
    SetBorderStyle(bsDialog);
    SetFormStyle(fsStayOnTop);
    SetBorderIcons({});
    SetKeyPreview(true);
    SetColor(FormColour);
    SetBounds(0, 0, 391, 134);

    panMessage = new TPanel(this);
    panMessage->SetName("panMessage");
    panMessage->SetParent(this);
    panMessage->SetCaption("");
    panMessage->SetBevelInner(bvLowered);
    panMessage->SetColor(PanelGrey);
    panMessage->SetBounds(11, 11, 363, 87);

    lblMessage = new TLabel(this);
    lblMessage->SetName("lblMessage");
    lblMessage->SetParent(panMessage);
    lblMessage->Font()->SetName("Comic Sans MS");
    lblMessage->Font()->SetSize(8);
    lblMessage->SetWordWrap(true);
    // Its design width last: the text wraps at it.
    lblMessage->SetBounds(48, 9, 307, lblMessage->Height());

    imgError = MakePicture(this, "imgError", Picture::Error);
    imgWarning = MakePicture(this, "imgWarning", Picture::Warning);
    imgInformation = MakePicture(this, "imgInformation", Picture::Information);
    imgConfirmation = MakePicture(this, "imgConfirmation", Picture::Question);

    cmdYes = MakeButton(this, "cmdYes", "&Yes");
    cmdNo = MakeButton(this, "cmdNo", "&No");
    cmdOK = MakeButton(this, "cmdOK", "&Ok");
    cmdCancel = MakeButton(this, "cmdCancel", "&Cancel");
    cmdCancel->SetCancel(true);

    cmdYes->OnClick = Handler(this, &TfrmMessageBox::cmdYesClick);
    cmdNo->OnClick = Handler(this, &TfrmMessageBox::cmdNoClick);
    cmdOK->OnClick = Handler(this, &TfrmMessageBox::cmdOKClick);
    cmdCancel->OnClick = Handler(this, &TfrmMessageBox::cmdCancelClick);
    OnShow = Handler(this, &TfrmMessageBox::FormShow);
    OnClose = Handler(this, &TfrmMessageBox::FormClose);
}

void TfrmMessageBox::Answer(int code)
{
    // The answer goes into the program-wide MessageBoxResult, which ShowMessageBox returns after
    // ShowModal ends.
    MessageBoxResult = code;
    Close();
    Release();
}

void TfrmMessageBox::cmdYesClick(TObject*) { Answer(5); }
void TfrmMessageBox::cmdNoClick(TObject*) { Answer(6); }
void TfrmMessageBox::cmdOKClick(TObject*) { Answer(8); }
void TfrmMessageBox::cmdCancelClick(TObject*) { Answer(0); }

void TfrmMessageBox::FormShow(TObject*)
{
    CenterForm(this);
    // The colour is chosen at show time, so it overrides the grey set when the buttons and panel
    // were made.
    const TColor colour = ColourDepth == "HI" ? PanelGrey : PanelYellow;
    panMessage->SetColor(colour);
    for (TFlatButton* button : {cmdYes, cmdNo, cmdOK, cmdCancel}) button->SetColor(colour);
    // ShowMessageBox sets the default buttons before showing, so a default No or Cancel gets the
    // focus and Enter chooses it.
    if (cmdNo->Default()) cmdNo->SetFocus();
    if (cmdCancel->Default()) cmdCancel->SetFocus();
}

// However the box closes, it frees itself afterwards; the buttons release it as well.
void TfrmMessageBox::FormClose(TObject*, TCloseAction& Action) { Action = caFree; }

int ShowMessageBox(const std::string& text, int kind, int buttons, int defaultFlag)
{
    // The answer of a box closed without a button; never what the previous box left.
    MessageBoxResult = SafeAnswer(buttons);
    // Under a supervisor login no beep sounds. Kind 2 beeps with the asterisk sound but falls to
    // the information picture below.
    if (!SupervisorLogin) {
        switch (kind) {
        case 1: MessageBeep(MB_ICONQUESTION); break;
        case 2: MessageBeep(MB_ICONASTERISK); break;
        case 3: MessageBeep(MB_ICONHAND); break;
        case 4: MessageBeep(MB_ICONEXCLAMATION); break;
        default: break;
        }
    }

    auto* box = new TfrmMessageBox(Application);
    box->lblMessage->SetCaption(text);
    const int labelWidth = box->lblMessage->Width();
    const int labelHeight = box->lblMessage->Height();
    // The label starts at 48 in the panel, and the panel is inset 11 on both sides of the form. A
    // 300-wide label gives 300 + 84 = 384; a 50-wide label gives 134, raised to 174.
    const int formWidth = std::max(labelWidth + 56 + 28, MinimumFormWidth);
    // The panel fills the form's width when the form is held at its least width, so that the
    // buttons, which are placed by the form's width, stand inside it.
    box->panMessage->SetBounds(11, 11, formWidth - 28, labelHeight + 58);
    // For a label 26 high the panel is 84 high and the form 131.
    box->SetBounds(box->Left(), box->Top(), formWidth, box->panMessage->Height() + 47);

    TImage* picture = kind == 1 ? box->imgConfirmation : kind == 3 ? box->imgError : kind == 4 ? box->imgWarning
                                                                                            : box->imgInformation;
    picture->SetBounds(8, 8, picture->Width(), picture->Height());
    picture->Show();

    // The buttons sit 13 pixels under the label, which starts 9 into the panel.
    const int buttonTop = labelHeight + 22;
    auto place = [&](TFlatButton* button, int left) {
        button->SetBounds(left, buttonTop, button->Width(), button->Height());
        button->Show();
    };
    // A defaultFlag of 1 makes the second button the default; any other value keeps the first.
    const bool second = defaultFlag == 1;
    switch (buttons) {
    case 8:
        place(box->cmdOK, (formWidth - box->cmdOK->Width()) / 2);
        box->cmdOK->SetDefault(true);
        break;
    case 9:
        // Two 73-wide buttons with a 7-pixel gap make 153. On a 174-wide form, Yes sits at 10 and
        // No at 90.
        place(box->cmdYes, (formWidth - 153) / 2);
        place(box->cmdNo, box->cmdYes->Left() + 80);
        box->cmdNo->SetDefault(second);
        // In a Yes/No box the default button is also the cancel button, so Escape gives the same
        // answer as Enter.
        box->cmdNo->SetCancel(second);
        box->cmdYes->SetDefault(!second);
        box->cmdYes->SetCancel(!second);
        break;
    case 10:
        place(box->cmdOK, (formWidth - 153) / 2);
        place(box->cmdCancel, box->cmdOK->Left() + 80);
        // Cancel keeps the cancel role it was given in the constructor; only the default moves.
        box->cmdCancel->SetDefault(second);
        box->cmdOK->SetDefault(!second);
        break;
    case 11:
        // The Yes button becomes "All", so choosing All answers 5. This three-button row sets no
        // default button.
        box->cmdYes->SetCaption("&All");
        place(box->cmdYes, (formWidth - 200) / 3);
        place(box->cmdOK, box->cmdYes->Left() + 80);
        place(box->cmdCancel, box->cmdYes->Left() + 160);
        break;
    default: break;
    }
    box->SetCaption(AppTitle);
    // ShowModal returns only once a button or the close has set MessageBoxResult.
    box->ShowModal();
    return MessageBoxResult;
}
