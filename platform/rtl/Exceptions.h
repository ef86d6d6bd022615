// The exceptions of the run-time library. The contact manager's layers raise these, as its run time
// did, and its forms catch them by kind: conversions of user text raise EConvertError, the database
// layer raises EDatabaseError, string lists EStringListError, files that cannot be read or written
// EFOpenError and EFCreateError, other failing file-system calls EInOutError, and Abort() ends an
// operation silently with EAbort.
#pragma once

#include <exception>
#include <string>
#include <utility>

class Exception : public std::exception {
public:
    explicit Exception(std::string message) : message_(std::move(message)) {}
    const std::string& Message() const noexcept { return message_; }
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

class EConvertError : public Exception {
public:
    using Exception::Exception;
};

class EDatabaseError : public Exception {
public:
    using Exception::Exception;
};

// A row refused because it would repeat the key of a unique index ("Key violation").
class EKeyViolation : public EDatabaseError {
public:
    using EDatabaseError::EDatabaseError;
};

// Misuse of a string list: an index out of range, a duplicate the list does not allow, an
// insertion into a sorted list.
class EStringListError : public Exception {
public:
    using Exception::Exception;
};

// A file that could not be opened for reading (EFOpenError) or written (EFCreateError).
class EStreamError : public Exception {
public:
    using Exception::Exception;
};

class EFOpenError : public EStreamError {
public:
    using EStreamError::EStreamError;
};

class EFCreateError : public EStreamError {
public:
    using EStreamError::EStreamError;
};

// A file-system call that failed (a folder that cannot be made or removed, a file that cannot be
// deleted); the text is the system's message for the error.
class EInOutError : public Exception {
public:
    using Exception::Exception;
};

// The "silent" exception: it unwinds an operation without a message being shown.
class EAbort : public Exception {
public:
    EAbort() : Exception("Operation aborted") {}
    using Exception::Exception;
};

[[noreturn]] inline void Abort() { throw EAbort(); }
