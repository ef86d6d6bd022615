// FormPeer: the Qt side of a form. A top-level form is a window whose inside holds the menu bar
// and the client area; an MDI child's window lies inside the frame's MDI client area instead; the
// MDI frame's client area holds that area below its aligned controls. Form layer internals.
#pragma once

#include <QMenuBar>
#include <QWidget>

#include "vcl/Form.h"
#include "vcl/qt/Peer.h"

class FormPeer;

class FormWindow : public QWidget {
public:
    explicit FormWindow(FormPeer* peer);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    FormPeer* peer_;
};

class MdiClientWidget : public QWidget {
public:
    explicit MdiClientWidget(TCustomForm* form, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    TCustomForm* form_;
};

class FormPeer : public ControlPeer {
public:
    explicit FormPeer(TCustomForm* form);

    QWidget* Container() const override { return client_; }
    TCustomForm* Form() const { return form_; }
    FormWindow* Window() const { return window_; }
    QWidget* Client() const { return client_; }
    MdiClientWidget* MdiClient() const { return mdiClient_; }
    QMenuBar* MenuBar() const { return menuBar_; }

    void ApplyGeometry() override;
    void ApplyVisible() override;
    void ApplyColor() override;
    void ApplyParent() override {}
    // Window flags from the border style, border icons and form style.
    void ApplyWindowKind();
    void ApplyCaption();
    // Shows the menu bar when the form has a menu (for an MDI frame, with the active child's).
    void ApplyMenu();
    void SetMdiClient(bool present);
    void PlaceMdiClient(const QRect& area);
    // The frame's MDI client area the children go into (the main form's).
    static MdiClientWidget* FrameClient();
    bool ignoreResize = false;

private:
    TCustomForm* form_;
    FormWindow* window_;
    QWidget* client_;
    QMenuBar* menuBar_ = nullptr;
    MdiClientWidget* mdiClient_ = nullptr;
};
