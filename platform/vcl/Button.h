// TButton: a push button. Click (by the mouse, Space, Enter while it has the focus, its "&"
// accelerator, or from code) sets the form's ModalResult to the button's and runs OnClick. The
// Default button answers Enter while no other push button has the focus; the Cancel button
// answers Escape. Both may change at run time.
#pragma once

#include "vcl/Control.h"
#include "vcl/Form.h"

class PushButtonWidget;  // the widget behind the button (form layer internals)

class TButton : public TWinControl {
public:
    explicit TButton(TComponent* owner);

    bool Default() const { return default_; }
    void SetDefault(bool isDefault);
    bool Cancel() const { return cancel_; }
    void SetCancel(bool cancel) { cancel_ = cancel; }
    TModalResult ModalResult() const { return modalResult_; }
    void SetModalResult(TModalResult result) { modalResult_ = result; }
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool wordWrap) { wordWrap_ = wordWrap; }

    void Click() override;

protected:
    // For buttons of their own look (TBitBtn, TFlatButton): `withPeer` false leaves the widget
    // to MakePeer, which takes the given one (a plain push button when none).
    TButton(TComponent* owner, bool withPeer);
    void MakePeer(PushButtonWidget* button = nullptr);
    void SetTextValue(const std::string& text) override;
    std::string GetText() const override;
    bool WantsKey(WORD key) const override;
    unsigned DialogButtonRole() const override;
    bool DialogChar(char ch) override;

private:
    bool default_ = false;
    bool cancel_ = false;
    TModalResult modalResult_ = mrNone;
    bool wordWrap_ = false;
};
