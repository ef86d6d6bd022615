// BSTR allocation: one block of the C heap holding the byte count, the characters and the null.
// Every module of the process frees through this library, so a BSTR may be freed by a module other
// than the one that made it.
#include "com/Bstr.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "win/CodePage.h"

namespace {

constexpr std::size_t PrefixSize = sizeof(std::uint32_t);

std::uint32_t* PrefixOf(BSTR text)
{
    return reinterpret_cast<std::uint32_t*>(reinterpret_cast<char*>(text) - PrefixSize);
}

}  // namespace

BSTR SysAllocStringLen(LPCOLESTR text, UINT length)
{
    // The byte count must fit in its 32 bits.
    if (length > (0xFFFFFFFFu - PrefixSize - sizeof(OLECHAR)) / sizeof(OLECHAR)) return nullptr;
    const std::size_t bytes = std::size_t{length} * sizeof(OLECHAR);
    auto* block = static_cast<char*>(std::malloc(PrefixSize + bytes + sizeof(OLECHAR)));
    if (!block) return nullptr;
    const auto count = static_cast<std::uint32_t>(bytes);
    std::memcpy(block, &count, PrefixSize);
    auto* characters = reinterpret_cast<BSTR>(block + PrefixSize);
    if (text) std::memcpy(characters, text, bytes);
    else std::memset(characters, 0, bytes);
    characters[length] = u'\0';
    return characters;
}

BSTR SysAllocString(LPCOLESTR text)
{
    if (!text) return nullptr;
    return SysAllocStringLen(text, static_cast<UINT>(std::u16string_view(text).size()));
}

void SysFreeString(BSTR text)
{
    if (text) std::free(PrefixOf(text));
}

UINT SysStringByteLen(BSTR text)
{
    if (!text) return 0;
    std::uint32_t count;
    std::memcpy(&count, PrefixOf(text), PrefixSize);
    return count;
}

UINT SysStringLen(BSTR text)
{
    return SysStringByteLen(text) / sizeof(OLECHAR);
}

BSTR BstrFromWide(std::u16string_view wide)
{
    return SysAllocStringLen(wide.data(), static_cast<UINT>(wide.size()));
}

BSTR BstrFromAnsi(std::string_view ansi)
{
    return BstrFromWide(WideFromAnsi(ansi));
}

std::u16string_view WideOf(BSTR text)
{
    return text ? std::u16string_view(text, SysStringLen(text)) : std::u16string_view();
}

std::string AnsiFromBstr(BSTR text)
{
    return AnsiFromWide(WideOf(text));
}
