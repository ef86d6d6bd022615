// Bands: their components, and printing them.
#include "reports/ppBand.h"

#include <algorithm>

#include "reports/ppComponent.h"

TppBand::TppBand(TppReport* report, TppBandKind kind) : report_(report), kind_(kind) {}

TppBand::~TppBand()
{
    for (TppComponent* component : objects_) component->band_ = nullptr;
}

void TppBand::Add(TppComponent* component) { objects_.push_back(component); }

void TppBand::Remove(TppComponent* component) { std::erase(objects_, component); }

void TppBand::Generate(TppPage& page, double left, double top)
{
    if (BeforePrint) BeforePrint(this);
    // A handler may take components off the band; walk a copy.
    const std::vector<TppComponent*> objects = objects_;
    for (TppComponent* component : objects)
        if (component->Visible()) component->Prepare();
    for (TppComponent* component : objects_)
        if (component->Visible()) component->Emit(page, left, top);
}
