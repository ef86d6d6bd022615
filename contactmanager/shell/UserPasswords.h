// Users' passwords and the integrity value of their rows. A password is stored only in its one-way
// form: the Argon2id string of libsodium (a random salt per password, the cost parameters, salt and
// hash in one text), verified in constant time. Rows of older data that still hold the reversible
// scramble of the password are accepted until the password is next changed. The login, the
// password change, the lock screen, the first-run set-up and user maintenance all go through here.
//
// A typed password lives as briefly as possible: the dialogs take it out of its edit box into a
// TypedSecret, which wipes its bytes when it goes, and empty the box once it has been checked.
#pragma once

#include <string>
#include <string_view>

class TCustomEdit;

// The form of a password that User_Password holds. Raises Exception when the hash cannot be
// computed (the interactive limits ask for 64 MiB of memory).
std::string StoredPasswordForm(std::string_view password);

// Whether the typed password is the one whose stored form this is (either form).
bool PasswordMatches(std::string_view typed, std::string_view stored);

// The text that User_Detail.Checksum protects, as RecordChecksum takes it: the stored user name,
// full name and password exactly as in the row, the profile id and the expiry days as decimal text
// and "Y" or "N" for the supervisor flag.
std::string UserChecksumText(const std::string& userName, const std::string& fullName, const std::string& password,
                             int profileId, bool supervisor, int passwordDays);

// A password as typed: its bytes are overwritten when it goes.
class TypedSecret {
public:
    TypedSecret() = default;
    // Takes the text over and wipes what the given string held.
    explicit TypedSecret(std::string&& text);
    ~TypedSecret() { Wipe(); }
    TypedSecret(const TypedSecret&) = delete;
    TypedSecret& operator=(const TypedSecret&) = delete;

    const std::string& Text() const { return text_; }
    bool Empty() const { return text_.empty(); }
    bool operator==(const TypedSecret& other) const;
    void Wipe();

private:
    std::string text_;
};

// The edit box's text as a secret.
TypedSecret ReadSecret(const TCustomEdit& edit);
