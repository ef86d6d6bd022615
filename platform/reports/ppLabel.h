// TppLabel: a fixed text on a band; the program may change its caption before the report runs
// (a heading that names the list printed).
#pragma once

#include <string>

#include "reports/ppComponent.h"

class TppLabel : public TppCustomText {
public:
    explicit TppLabel(TComponent* owner) : TppCustomText(owner) {}

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption) { caption_ = caption; }
    std::string Text() const override { return caption_; }

private:
    std::string caption_;
};
