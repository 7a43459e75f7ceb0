#include "wire/FieldCode.h"

#include <algorithm>
#include <limits>

namespace wire {
namespace {

// Symbol values 0 to 63, in order.
constexpr std::string_view kSymbols = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ!#$%&*+-=?@_";
constexpr std::size_t kBitsPerSymbol = 6;
// Codes shorter than this many bits are padded; padding goes by whole symbols, to 1026.
constexpr std::size_t kPaddedBits = 1024;
constexpr std::size_t kPaddedSymbols = (kPaddedBits + kBitsPerSymbol - 1) / kBitsPerSymbol;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

void appendBits(std::string& bits, std::size_t value, std::size_t times) {
  char block[kBitsPerSymbol];
  for (std::size_t i = 0; i < kBitsPerSymbol; ++i) block[i] = (value >> (kBitsPerSymbol - 1 - i)) & 1 ? '1' : '0';
  for (std::size_t n = 0; n < times; ++n) bits.append(block, kBitsPerSymbol);
}

void appendRun(std::string& code, std::size_t value, long long times) {
  const char symbol = kSymbols[value];
  // "3a" is shorter than "aaa"; "2a" is no shorter than "aa".
  if (times >= 3) {
    code += std::to_string(times);
    code += symbol;
  } else {
    code.append(static_cast<std::size_t>(times), symbol);
  }
}

}  // namespace

std::string parseFieldCode(std::string_view code, std::size_t catalogSize) {
  const std::size_t maxSymbols = std::max(kPaddedSymbols, catalogSize);
  std::string bits;
  std::size_t symbols = 0;
  // The count text read since the last symbol, as a number capped at catalogSize.
  bool counting = false;
  std::size_t count = 0;
  for (const char c : code) {
    if (symbols == maxSymbols) break;
    if (isDigit(c)) {
      const auto digit = static_cast<std::size_t>(c - '0');
      const bool huge = count > (std::numeric_limits<std::size_t>::max() - digit) / 10;
      count = huge ? catalogSize : std::min(catalogSize, count * 10 + digit);
      counting = true;
      continue;
    }
    const std::size_t times = counting ? count : 1;
    counting = false;
    count = 0;
    // A character outside the table takes its count with it and gives no bits: the server
    // never writes one, and skipping it keeps the rest of the code readable.
    const std::size_t value = kSymbols.find(c);
    if (value == std::string_view::npos) continue;
    const std::size_t taken = std::min(times, maxSymbols - symbols);
    appendBits(bits, value, taken);
    symbols += taken;
  }
  // Digits left at the end name no symbol and are dropped.
  if (symbols < kPaddedSymbols) bits.append((kPaddedSymbols - symbols) * kBitsPerSymbol, '0');
  return bits;
}

bool fieldCodeHas(std::string_view bits, long long id) {
  if (id < 1) return false;
  const auto index = static_cast<unsigned long long>(id - 1);
  return index < bits.size() && bits[index] == '1';
}

std::string encodeFieldCode(std::vector<long long> ids) {
  std::erase_if(ids, [](long long id) { return id < 1; });
  std::sort(ids.begin(), ids.end());
  ids.erase(std::unique(ids.begin(), ids.end()), ids.end());

  std::string code;
  std::size_t runValue = 0;
  long long runLength = 0;
  const auto add = [&](std::size_t value, long long times) {
    if (value != runValue && runLength > 0) {
      appendRun(code, runValue, runLength);
      runLength = 0;
    }
    runValue = value;
    runLength += times;
  };
  // Walk the ids symbol by symbol, never spelling out the zero bits between them.
  long long nextSymbol = 0;
  for (auto it = ids.begin(); it != ids.end();) {
    const long long symbol = (*it - 1) / static_cast<long long>(kBitsPerSymbol);
    std::size_t value = 0;
    for (; it != ids.end() && (*it - 1) / static_cast<long long>(kBitsPerSymbol) == symbol; ++it) {
      value |= std::size_t{1} << (kBitsPerSymbol - 1 - static_cast<std::size_t>((*it - 1) % kBitsPerSymbol));
    }
    if (symbol > nextSymbol) add(0, symbol - nextSymbol);
    add(value, 1);
    nextSymbol = symbol + 1;
  }
  if (runLength > 0) appendRun(code, runValue, runLength);
  return code;
}

}  // namespace wire
