// Components on bands, and the text command every text component emits.
#include "reports/ppComponent.h"

#include "reports/ppBand.h"

TppComponent::TppComponent(TComponent* owner) : TComponent(owner) {}

// Leaving the band on destruction keeps the band's list from holding a pointer to a destroyed
// component.
TppComponent::~TppComponent() { SetBand(nullptr); }

void TppComponent::SetBand(TppBand* band)
{
    // Setting the same band is a no-op, so a band never lists a component twice. Otherwise the
    // component leaves its old band before joining the new one.
    if (band_ == band) return;
    if (band_) band_->Remove(this);
    band_ = band;
    if (band_) band_->Add(this);
}

void TppComponent::SetBounds(double left, double top, double width, double height)
{
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
}

TppCustomText::TppCustomText(TComponent* owner) : TppComponent(owner), font_(std::make_unique<TFont>())
{
    font_->SetName("Arial");
    font_->SetSize(10);
    font_->SetColor(clBlack);
}

TppCustomText::~TppCustomText() = default;

// Band-relative positions become page positions: Left 5 on a band whose left edge is at 20 prints
// at 25. The font is read now, so changes made in Prepare show in the command.
TppDrawCommand TppCustomText::TextCommand(double bandLeft, double bandTop) const
{
    TppDrawCommand command;
    command.kind = TppDrawKind::Text;
    command.left = bandLeft + Left();
    command.top = bandTop + Top();
    command.width = Width();
    command.height = Height();
    command.fontName = font_->Name();
    command.fontSize = font_->Size();
    command.fontStyle = font_->Style();
    command.color = font_->Color();
    command.alignment = alignment_;
    return command;
}

void TppCustomText::Emit(TppPage& page, double bandLeft, double bandTop) const
{
    TppDrawCommand command = TextCommand(bandLeft, bandTop);
    command.text = Text();
    page.commands.push_back(std::move(command));
}
