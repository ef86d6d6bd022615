// TObject: the common root of objects that lists and controls refer to without owning them
// (the Objects of a string list, the Sender of an event).
#pragma once

class TObject {
public:
    virtual ~TObject() = default;
};
