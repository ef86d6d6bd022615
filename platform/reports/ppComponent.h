// TppComponent: something printed on a band (a label, a data field, a variable, a line), placed
// by its Left, Top, Width and Height in millimetres from the band's top-left corner. A component
// is owned like any other component (by the form that designs the report, or by the report when a
// template made it) and sits on one band, which prints it in the order the band was given its
// components.
//
// Every time its band prints, a component first takes its value (Prepare: data fields ask their
// pipeline, variables run their OnCalc) and then adds its drawing commands (Emit). The band
// prepares all of its components before any of them emits, so a font change made while values are
// taken (a pipeline's OnGetFieldValue colouring a record) applies to the whole record.
//
// TppCustomText: the components that print one line of text in a font, with an alignment.
#pragma once

#include <memory>
#include <string>

#include "reports/ppPage.h"
#include "vcl/Component.h"
#include "vcl/Control.h"
#include "vcl/Font.h"

class TppBand;

class TppComponent : public TComponent {
public:
    ~TppComponent() override;

    TppBand* Band() const { return band_; }
    // Moves the component onto a band (off the one it was on); none takes it off.
    void SetBand(TppBand* band);

    double Left() const { return left_; }
    double Top() const { return top_; }
    double Width() const { return width_; }
    double Height() const { return height_; }
    void SetLeft(double left) { left_ = left; }
    void SetTop(double top) { top_ = top; }
    void SetWidth(double width) { width_ = width; }
    void SetHeight(double height) { height_ = height; }
    void SetBounds(double left, double top, double width, double height);
    bool Visible() const { return visible_; }
    void SetVisible(bool visible) { visible_ = visible; }

    // For the band: takes the value to print, then adds the drawing at the band's top (mm from
    // the paper's top edge) and left edge.
    virtual void Prepare() {}
    virtual void Emit(TppPage& page, double bandLeft, double bandTop) const = 0;

protected:
    explicit TppComponent(TComponent* owner);

private:
    friend class TppBand;
    TppBand* band_ = nullptr;
    double left_ = 0, top_ = 0, width_ = 30, height_ = 5;
    bool visible_ = true;
};

class TppCustomText : public TppComponent {
public:
    ~TppCustomText() override;

    TFont* Font() const { return font_.get(); }
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment alignment) { alignment_ = alignment; }
    // The text as it prints now.
    virtual std::string Text() const = 0;

    void Emit(TppPage& page, double bandLeft, double bandTop) const override;

protected:
    explicit TppCustomText(TComponent* owner);
    // The command as Emit makes it, for texts that fill it in later (page numbers).
    TppDrawCommand TextCommand(double bandLeft, double bandTop) const;

private:
    std::unique_ptr<TFont> font_;
    TAlignment alignment_ = taLeftJustify;
};
