// The exceptions of the run-time library. The contact manager's layers raise these, as its run time
// did, and its forms catch them by kind: conversions of user text raise EConvertError, the database
// layer raises EDatabaseError, and Abort() ends an operation silently with EAbort.
#pragma once

#include <exception>
#include <string>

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

// The "silent" exception: it unwinds an operation without a message being shown.
class EAbort : public Exception {
public:
    EAbort() : Exception("Operation aborted") {}
    using Exception::Exception;
};

[[noreturn]] inline void Abort() { throw EAbort(); }
