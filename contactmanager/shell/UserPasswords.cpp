// Stored passwords and the integrity text of user rows; see UserPasswords.h.
#include "shell/UserPasswords.h"

#include <sodium.h>

#include "foundation/Conversions.h"
#include "foundation/SharedServices.h"
#include "rtl/Exceptions.h"
#include "rtl/SysUtils.h"
#include "vcl/CustomEdit.h"

namespace {

void StartSodium()
{
    if (sodium_init() < 0) throw Exception("The Cryptography Library Cannot Start");
}

bool IsHashedForm(std::string_view stored) { return stored.starts_with("$argon2"); }

}  // namespace

std::string StoredPasswordForm(std::string_view password)
{
    StartSodium();
    char stored[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(stored, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        throw Exception("There Is Not Enough Memory To Store The Password");
    return stored;
}

bool PasswordMatches(std::string_view typed, std::string_view stored)
{
    StartSodium();
    if (IsHashedForm(stored)) {
        // The verifier wants the stored form as a C string.
        const std::string text(stored);
        return crypto_pwhash_str_verify(text.c_str(), typed.data(), typed.size()) == 0;
    }
    // Older data: the scramble of the password. Compared without an early exit, like the hash.
    TypedSecret scrambled(ScrambleText(typed));
    return scrambled.Text().size() == stored.size() &&
           sodium_memcmp(scrambled.Text().data(), stored.data(), stored.size()) == 0;
}

std::string UserChecksumText(const std::string& userName, const std::string& fullName, const std::string& password,
                             int profileId, bool supervisor, int passwordDays)
{
    return userName + fullName + password + IntToStr(profileId) + BoolToYN(supervisor) + IntToStr(passwordDays);
}

TypedSecret::TypedSecret(std::string&& text) : text_(text)
{
    sodium_memzero(text.data(), text.capacity());
    text.clear();
}

bool TypedSecret::operator==(const TypedSecret& other) const
{
    return text_.size() == other.text_.size() && sodium_memcmp(text_.data(), other.text_.data(), text_.size()) == 0;
}

void TypedSecret::Wipe()
{
    // The whole buffer, so that nothing of a longer text stays behind a shorter one.
    sodium_memzero(text_.data(), text_.capacity());
    text_.clear();
}

TypedSecret ReadSecret(const TCustomEdit& edit) { return TypedSecret(edit.Text()); }
