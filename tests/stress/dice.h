#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <random>
#include <vector>

namespace stress {

// The event generator's own randomness.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : engine_(seed) { }

    int below(int count) { return std::uniform_int_distribution<int>(0, count - 1)(engine_); }
    int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(engine_); }
    bool chance(double probability) { return std::bernoulli_distribution(probability)(engine_); }
    double unit() { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }
    std::uint64_t bits() { return engine_(); }
    template <class Item> Item pick(const std::vector<Item>& items)
    {
        return items[std::size_t(below(int(items.size())))];
    }

private:
    std::mt19937_64 engine_;
};

// ---------------------------------------------------------------------------
// Texts the learner types

// Words of the exercises and of the person list.
extern const QStringList exerciseWords;

enum class TextKind { Ascii, Mapped, Hungarian, Unicode, Control, Mixed };
constexpr int textKindCount = 6;

QString randomPiece(Dice& dice, TextKind kind);
QString randomText(Dice& dice, TextKind kind, int pieces);
QString randomShortText(Dice& dice);
// The text as typed with the keyboard aid: most Hungarian letters by their keys.
QString byAidKeys(Dice& dice, const QString& text);
bool containsAidKey(const QString& text);

}  // namespace stress
