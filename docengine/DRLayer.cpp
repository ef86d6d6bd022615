// Reading a layer: it has no body; the document counts it and it takes its default name.
#include "docengine/DRLayer.h"

#include <string>

#include "docengine/Document.h"

bool DRLayer::ReadBody(CNembFileRecord&, std::uint32_t, Document& document)
{
    document.AddLayer(this);
    name = "Layer " + std::to_string(document.GetLayerCount());
    return true;
}
