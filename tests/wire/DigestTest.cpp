#include "wire/Digest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

using namespace std::string_literals;

struct Vector {
  std::string bytes;
  const char* md5;
  const char* sha256;
};

const Vector kVectors[] = {
    {"", "d41d8cd98f00b204e9800998ecf8427e", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
    {"abc", "900150983cd24fb0d6963f7d28e17f72", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
    {"message digest", "f96b697d7cb7938d525a2f31aaf161d0",
     "f7846f55cf23e14eebeab5b4e1550cad5b509e3348fbc4efa3a1413d393cb650"},
    {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq", "8215ef0796a20bcaaae116d3876c664a",
     "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
    // A zero byte inside the text is hashed, not taken as its end.
    {"a\0b"s, "70350f6027bce3713f6b76473084309b", "59b271ae1bbcb1d31d41929817f4b16fb439eb4f31520b5ad1d5ce98920a7138"},
};

TEST(Digest, KnownVectors) {
  for (const Vector& v : kVectors) {
    SCOPED_TRACE(testing::PrintToString(v.bytes));
    EXPECT_EQ(wire::md5Hex(v.bytes), v.md5);
    EXPECT_EQ(wire::sha256Hex(v.bytes), v.sha256);
  }
}

class DigestOfFile : public testing::Test {
 protected:
  void SetUp() override {
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    dir_ = std::filesystem::temp_directory_path() / (std::string("wire-digest-") + test->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::string write(const std::string& name, const std::string& bytes) {
    const auto path = dir_ / name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
  }

  std::filesystem::path dir_;
};

TEST_F(DigestOfFile, MatchesKnownVectors) {
  const struct {
    std::string bytes;
    const char* md5;
  } cases[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      // Several read buffers and a short last one.
      {std::string(1000000, 'a'), "7707d6ae4e027c70eea2a935c2296f21"},
      {"a\0b"s, "70350f6027bce3713f6b76473084309b"},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes.size());
    EXPECT_EQ(wire::md5HexOfFile(write("file" + std::to_string(n++), c.bytes)), c.md5);
  }
}

TEST_F(DigestOfFile, UnreadablePathGivesEmptyText) {
  EXPECT_EQ(wire::md5HexOfFile((dir_ / "absent").string()), "");
  EXPECT_EQ(wire::md5HexOfFile(dir_.string()), "");
  EXPECT_EQ(wire::md5HexOfFile(""), "");
}

}  // namespace
