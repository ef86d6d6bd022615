// The tag table: which record class each tag of a native document creates.
#pragma once

#include <cstdint>

class DRecord;

enum class TagKind {
    Record,        // a class is created for it
    SkipChildren,  // tag 3510: no class; its child level is skipped
    Ignored,       // tags 4015, 4040 to 4042: no class; only the tag lists apply
    Unknown,       // any other tag
};

// The record for a tag, with the starting values its tag gives, and what kind of tag it is. Null
// for a tag without a class, and for a tag of kind Record when memory is short.
DRecord* CreateRecordForTag(std::uint32_t tag, TagKind& kind);
