// The root of every class of the document engine. Each class carries one static class record that
// names it, gives its size, links it to its base and, for creatable classes, a function that
// creates a default instance; every object reports its record. Kind tests compare records exactly
// (bases are not walked): a linear fill is not "a graduated fill" by this test.
//
// Engine objects are created with a non-throwing new: a shortage gives null, and every creation
// site checks for it.
#pragma once

#include <cstdint>
#include <new>

class CCObject;

struct CCRuntimeClass {
    const char* className;
    std::int32_t objectSize;
    std::uint32_t schema;  // 0xFFFF in every record
    CCObject* (*createObject)();
    const CCRuntimeClass* baseClass;  // null for CCObject

    // A new default instance, or null when the class is not creatable or memory is short.
    CCObject* CreateObject() const { return createObject ? createObject() : nullptr; }
};

class CCObject {
public:
    static const CCRuntimeClass runtimeClass;

    CCObject() = default;
    CCObject(const CCObject&) = delete;
    CCObject& operator=(const CCObject&) = delete;
    virtual ~CCObject() = default;

    virtual const CCRuntimeClass* GetRuntimeClass() const { return &runtimeClass; }
};

inline const CCRuntimeClass CCObject::runtimeClass{"CCObject", sizeof(CCObject), 0xFFFF, nullptr, nullptr};

// The exact kind test: true when `object` is of class T itself.
template <class T>
bool IsOfClass(const CCObject* object)
{
    return object && object->GetRuntimeClass() == &T::runtimeClass;
}

template <class T>
CCObject* CreateDefaultInstance()
{
    return new (std::nothrow) T;
}

// Inside a class body: the class record and the report of it.
#define CC_DECLARE_CLASS(cls)                                                          \
public:                                                                                \
    static const CCRuntimeClass runtimeClass;                                          \
    const CCRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

// After the class body: the record of a class that no one creates by class, and of one that is.
#define CC_DEFINE_CLASS(cls, base) \
    inline const CCRuntimeClass cls::runtimeClass{#cls, sizeof(cls), 0xFFFF, nullptr, &base::runtimeClass};
#define CC_DEFINE_CREATABLE_CLASS(cls, base)                                                      \
    inline const CCRuntimeClass cls::runtimeClass{#cls, sizeof(cls), 0xFFFF, &CreateDefaultInstance<cls>, \
                                                  &base::runtimeClass};
