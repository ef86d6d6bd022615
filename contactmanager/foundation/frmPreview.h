// TfrmPreview: the program's own print preview, which the report engine shows every report of the
// program in: the page in the viewer, with buttons for the whole page, the page's width and 100 %,
// the zoom percentage, the first, prior, next and last page and the page number, and Print, Close
// and Help. Close cancels a print in progress instead of closing.
//
// The start-up registers the form with the engine (RegisterPreviewForm) and the program's end
// unregisters it; from then on every report run on the screen shows here.
#pragma once

#include "reports/ppPreview.h"

class TBitBtn;
class TLabel;
class TMaskEdit;
class TPanel;
class TSpeedButton;

class TfrmPreview : public TppCustomPreviewer {
public:
    explicit TfrmPreview(TComponent* owner);

    TPanel* panBackBtn;
    TPanel* panButtons;
    TBitBtn* cmdClose;
    TBitBtn* cmdPrint;
    TBitBtn* cmdHelp;
    TPanel* panToolbar;
    TSpeedButton* spbPreviewWhole;
    TSpeedButton* spbPreviewWidth;
    TSpeedButton* spbPreview100Percent;
    TMaskEdit* txtZoom;
    TSpeedButton* spbPreviewFirst;
    TSpeedButton* spbPreviewPrior;
    TMaskEdit* txtPage;
    TSpeedButton* spbPreviewNext;
    TSpeedButton* spbPreviewLast;
    TPanel* panTop;
    TPanel* panLeft;
    TPanel* panRight;
    TPanel* panBack;
    TppViewer* ppViewer1;
    TLabel* lblStatus;

    TppViewer* Viewer() override { return ppViewer1; }
    void LanguageChanged() override;
    void ReportAssigned() override;

    void FormShow(TObject* Sender);
    void panBackResize(TObject* Sender);
    void cmdCloseClick(TObject* Sender);
    void cmdPrintClick(TObject* Sender);
    void ppViewer1PrintStateChange(TObject* Sender);
    void ppViewer1StatusChange(TObject* Sender);
    void ppViewer1PageChange(TObject* Sender);
    void txtPageKeyPress(TObject* Sender, char& Key);
    void spbPreviewFirstClick(TObject* Sender);
    void spbPreviewPriorClick(TObject* Sender);
    void spbPreviewNextClick(TObject* Sender);
    void spbPreviewLastClick(TObject* Sender);
    void spbPreviewWholeClick(TObject* Sender);
    void spbPreviewWidthClick(TObject* Sender);
    void spbPreview100PercentClick(TObject* Sender);
    void txtZoomKeyPress(TObject* Sender, char& Key);
    void txtZoomKeyDown(TObject* Sender, WORD& Key, TShiftState Shift);

private:
    // The button of the zoom setting in force is down, the other two up.
    void ShowZoomSetting();
};

// Makes TfrmPreview the report engine's preview form, and takes it back.
void RegisterPreviewForm();
void UnRegisterPreviewForm();
