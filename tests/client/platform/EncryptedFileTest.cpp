/*
 * Checks that EncryptedFile writes password-encrypted files and reads them back. The tests also
 * look at the stored bytes through fileBytes, and place prepared or damaged bytes with writeBytes.
 * They rely on a fixed layout: a five-byte mark, 16 bytes of salt from offset 5, 12 bytes of nonce
 * from 21, and the ciphertext from 33 with its tag at the end. A failed read is expected as
 * std::nullopt, which stays distinct from an empty text.
 */
#include "platform/EncryptedFile.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>

namespace {



// The stored file in OpensAFileStoredBefore opens only under exactly this text, so a change here
// breaks that test.
const QString kPassword = QStringLiteral("0c9669ec677a29edba9daea8a68227df");

TEST(EncryptedFile, ReadsBackWhatWasWritten) {
  QByteArray binary(70000, '\0');
  // The cast keeps the low eight bits, so i = 37 gives 259 and stores 3. As 7 is odd, each run of
  // 256 bytes holds every byte value, zero included.
  for (int i = 0; i < binary.size(); ++i) binary[i] = static_cast<char>(i * 7);
  const QByteArray cases[] = {QByteArray(), QByteArray(R"({"id":12,"name":"Ülla"})"), binary};
  QTemporaryDir dir;
  for (const QByteArray& plain : cases) {
    // All rounds share one path, so the second and third writes must replace an existing file.
    const QString path = dir.filePath("record");
    ASSERT_TRUE(EncryptedFile::write(path, plain, kPassword));
    const std::optional<QByteArray> read = EncryptedFile::read(path, kPassword);
    ASSERT_TRUE(read.has_value()) << plain.size();
    EXPECT_EQ(*read, plain);
    // Every array contains the empty one, so an empty text needs a probe of its own.
    EXPECT_FALSE(fileBytes(path).contains(plain.isEmpty() ? QByteArray("\x01\x02\x03") : plain.left(16)));
  }
}

// A record file as an earlier client wrote it under kPassword: stored files must still open.
TEST(EncryptedFile, OpensAFileStoredBefore) {
  QTemporaryDir dir;
  const QString path = dir.filePath("record");
  // A round trip can't notice a format change made alike in write and read; these fixed bytes can.
  ASSERT_TRUE(writeBytes(path, QByteArray::fromHex("5452444501a4658a572c566e49d126497bdf9b3798e32641df896f834360cec2bf6b226ad73034c94f710c"
                                                   "99b3ff1b0e931df5264a525f365ba449bc38e958efc3126d80fcd72ab3af8d2744c19f6cbc68")));
  EXPECT_EQ(EncryptedFile::read(path, kPassword), QByteArray(R"({"id":12,"name":"stored before"})"));
}

TEST(EncryptedFile, EveryWriteUsesAFreshSaltAndNonce) {
  QTemporaryDir dir;
  ASSERT_TRUE(EncryptedFile::write(dir.filePath("a"), "same text", kPassword));
  ASSERT_TRUE(EncryptedFile::write(dir.filePath("b"), "same text", kPassword));
  const QByteArray a = fileBytes(dir.filePath("a"));
  const QByteArray b = fileBytes(dir.filePath("b"));
  ASSERT_EQ(a.size(), b.size());
  EXPECT_EQ(a.left(5), QByteArray("TRDE\x01"));
  // The offsets add up: 5 + 16 = 21 for the nonce, and 21 + 12 = 33 for the ciphertext.
  EXPECT_NE(a.mid(5, 16), b.mid(5, 16));
  EXPECT_NE(a.mid(21, 12), b.mid(21, 12));
}

TEST(EncryptedFile, ADamagedOrForeignFileReadsAsNothing) {
  struct Case {
    const char* name;
    std::function<QByteArray(QByteArray)> damage;
  };
  // A negative position counts from the end: flip(-1) on 80 bytes changes index 79. Toggling one
  // bit guarantees that the byte differs.
  const auto flip = [](int at) {
    return [at](QByteArray bytes) {
      const qsizetype index = at >= 0 ? at : bytes.size() + at;
      bytes[index] = static_cast<char>(bytes[index] ^ 0x40);
      return bytes;
    };
  };
  const Case cases[] = {
      {"magic altered", flip(0)},
      {"version altered", flip(4)},
      {"salt altered", flip(10)},
      {"nonce altered", flip(25)},
      {"ciphertext altered", flip(40)},
      {"tag altered", flip(-1)},
      {"last byte cut off", [](QByteArray bytes) { return bytes.chopped(1); }},
      {"only the header", [](QByteArray bytes) { return bytes.left(33); }},
      {"a byte appended", [](QByteArray bytes) { return bytes + 'x'; }},
      {"empty", [](QByteArray) { return QByteArray(); }},
      {"plain text", [](QByteArray) { return QByteArray(R"({"id":12,"name":"a plain record"})"); }},
  };
  QTemporaryDir dir;
  const QString path = dir.filePath("record");
  for (const Case& c : cases) {
    // The round before left damaged bytes behind, so each case starts from a fresh, readable file.
    ASSERT_TRUE(EncryptedFile::write(path, R"({"id":12,"name":"a plain record"})", kPassword));
    ASSERT_TRUE(writeBytes(path, c.damage(fileBytes(path))));
    EXPECT_EQ(EncryptedFile::read(path, kPassword), std::nullopt) << c.name;
  }
}

TEST(EncryptedFile, AnotherPasswordOrNoFileReadsAsNothing) {
  QTemporaryDir dir;
  const QString path = dir.filePath("record");
  ASSERT_TRUE(EncryptedFile::write(path, "secret", kPassword));
  EXPECT_EQ(EncryptedFile::read(path, kPassword + "x"), std::nullopt);
  EXPECT_EQ(EncryptedFile::read(path, QString()), std::nullopt);
  EXPECT_EQ(EncryptedFile::read(dir.filePath("missing"), kPassword), std::nullopt);
  // The directory itself exists but can't be read as a file.
  EXPECT_EQ(EncryptedFile::read(dir.path(), kPassword), std::nullopt);
}

TEST(EncryptedFile, AWriteIntoAMissingDirectoryFails) {
  QTemporaryDir dir;
  EXPECT_FALSE(EncryptedFile::write(dir.filePath("missing/record"), "text", kPassword));
  EXPECT_FALSE(QFile::exists(dir.filePath("missing/record")));
}

}  // namespace
