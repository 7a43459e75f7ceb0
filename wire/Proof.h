#pragma once
// The texts a log-in, a registration and a password change prove the password with. The
// server keeps the password digest, never the password, and checks the proof against it.
// Also the digest an account reset carries.
#include <string>
#include <string_view>

namespace wire {

// The client version, then the UTC date and the minute of the hour of the time the request
// is made: "1.0.02023-03-05 06". The hour is not part of it.
std::string proofDateText(std::string_view version, long long unixSeconds);

// Upper-case hex SHA-256 of the upper-case hex MD5 of the password's UTF-8 bytes.
std::string passwordDigest(std::string_view password);

// Lower-case hex SHA-256 of the proof date text; sent on its own by a registration.
std::string proofDateDigest(std::string_view dateText);

// Upper-case hex SHA-256 of the password digest followed by the proof date digest.
std::string loginProof(std::string_view passwordDigest, std::string_view dateText);

// Lower-case hex SHA-256 of the reset word followed by the minute of the hour of the time,
// as two digits: "rset07". Neither the hour nor the date is part of it.
std::string resetProof(std::string_view word, long long unixSeconds);

}  // namespace wire
