/*
 * Checks the table of input limits through its lookup functions. `checkInputValue` gives an empty
 * string for an accepted number and otherwise the table's own message for that value.
 * `checkLayerBottom` adds an ordering check against the layer above. `soilValueLimit` and
 * `layerValueLimit` turn a soil type and column, or a layer column, into the `LimitedValue` that
 * governs it, or into nothing. `checkSoilValue` joins that lookup and the check. Every rejection
 * text is tied to `inputLimit(value).message`, so the tests follow the table rather than fixed
 * wording, except where a message is pinned on purpose.
 */
#include "vorlan/InputLimits.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

namespace vorlan {
namespace {

// Non-finite numbers show that no range admits NaN or either infinity. This holds even for
// `MaxEndBearing`, which otherwise accepts negatives.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Whether `checkInputValue` should accept the number, read as its message being empty.
struct ValueCase {
    LimitedValue value;
    double number;
    bool valid;
};

// Each range at its bounds and just beyond them, and the numbers no range holds.
TEST(InputLimitsTest, ValuesAreCheckedAtTheirBounds) {
    // Pairs straddle each bound to fix its kind. `FrictionAngle` accepts 50.0 but rejects 50.0001,
    // so that upper bound is inclusive. `LayerBottom`, `UnitWeight`, `ProposedLength` and
    // `DesignLoad` reject 0.0, so their lower bounds are exclusive, while `Ko`, `FrictionAngle`
    // and `RockStrength` accept 0.0.
    const ValueCase cases[] = {
        {LimitedValue::LayerBottom, 0.0, false},
        {LimitedValue::LayerBottom, -5.0, false},
        {LimitedValue::LayerBottom, 0.001, true},
        {LimitedValue::UnitWeight, -5.0, false},
        {LimitedValue::UnitWeight, 0.0, false},
        {LimitedValue::UnitWeight, 120.0, true},
        {LimitedValue::FrictionAngle, 0.0, true},
        {LimitedValue::FrictionAngle, 50.0, true},
        {LimitedValue::FrictionAngle, 50.0001, false},
        {LimitedValue::FrictionAngle, 1000.0, false},
        {LimitedValue::FrictionAngle, -0.5, false},
        {LimitedValue::InterfaceAngle, 51.0, false},
        {LimitedValue::Ko, -5.0, false},
        {LimitedValue::Ko, 0.0, true},
        {LimitedValue::Beta, -0.01, false},
        {LimitedValue::Alpha, 0.55, true},
        {LimitedValue::Nc, -9.0, false},
        {LimitedValue::Cohesion, -1.0, false},
        {LimitedValue::RockStrength, 0.0, true},
        {LimitedValue::ElasticModulus, -1.0, false},
        {LimitedValue::Rqd, 100.0, true},
        {LimitedValue::Rqd, 100.5, false},
        {LimitedValue::Rqd, -1.0, false},
        // A negative maximum end bearing forces its magnitude as the unit base resistance.
        {LimitedValue::MaxEndBearing, -5.0, true},
        {LimitedValue::MaxEndBearing, kNaN, false},
        {LimitedValue::ProposedLength, -5.0, false},
        {LimitedValue::ProposedLength, 0.0, false},
        {LimitedValue::ProposedLength, 40.0, true},
        {LimitedValue::DesignLoad, 0.0, false},
        {LimitedValue::DesignLoad, 150.0, true},
        {LimitedValue::Ko, kNaN, false},
        {LimitedValue::Ko, kInfinity, false},
        {LimitedValue::Rqd, -kInfinity, false},
    };
    for (const ValueCase& c : cases) {
        // Acceptance is signalled only by an empty string, with no separate flag.
        const std::string message = checkInputValue(c.value, c.number);
        EXPECT_EQ(message.empty(), c.valid)
            << inputLimit(c.value).name << " = " << c.number << ": " << message;
        // A rejected number must produce exactly the table message for that value, not a text
        // built from the number.
        if (!c.valid) {
            EXPECT_EQ(message, std::string(inputLimit(c.value).message));
        }
    }
}

// The message names the value and says what it must be.
TEST(InputLimitsTest, MessagesNameTheValueAndTheRange) {
    // These literals pin the wording of three table messages, so editing their text in
    // `kInputLimits` fails here as well.
    EXPECT_EQ(checkInputValue(LimitedValue::FrictionAngle, 1000.0),
              "The friction angle must be from 0 to 50 degrees.");
    EXPECT_EQ(checkInputValue(LimitedValue::UnitWeight, -5.0),
              "The total unit weight must be greater than 0.");
    EXPECT_EQ(checkInputValue(LimitedValue::ProposedLength, -5.0),
              "The proposed shaft length must be greater than 0.");
    // The name appears in failure output and the message is the rejection text, so no table entry
    // may leave either empty.
    for (const InputLimit& limit : kInputLimits) {
        EXPECT_FALSE(limit.name.empty());
        EXPECT_FALSE(limit.message.empty());
    }
}

TEST(InputLimitsTest, LayerBottomIsBelowTheLayerAbove) {
    struct Case {
        double bottom;
        std::optional<double> above;
        std::string message;
    };
    // Two different messages can come back. A bottom equal to the one above (5 under 5) gets the
    // order message, so the bottom must lie strictly deeper. A bottom that is not positive gets
    // the range message even when it is also above the layer above, as -5 under 5 shows; NaN gets
    // the range message too. With no layer above, only the range is checked.
    const std::string order(kLayerOrderMessage);
    const std::string positive(inputLimit(LimitedValue::LayerBottom).message);
    const Case cases[] = {
        {10.0, std::nullopt, ""}, {10.0, 5.0, ""},       {5.0, 5.0, order},
        {4.0, 5.0, order},        {-5.0, 5.0, positive}, {0.0, std::nullopt, positive},
        {kNaN, 5.0, positive},
    };
    for (const Case& c : cases)
        EXPECT_EQ(checkLayerBottom(c.bottom, c.above), c.message)
            << c.bottom << " under " << c.above.value_or(-1);
}

// The columns of each soil type's detail table map to their limits; blow counts, lengths
// and the interface condition have none here, and unknown types or columns none at all.
TEST(InputLimitsTest, SoilColumnsMapToTheirLimits) {
    struct Case {
        int soilType;
        int column;
        std::optional<LimitedValue> value;
    };
    // Some columns have no limit: blow counts, column 2 of type 1, column 1 of type 6 and columns
    // past the end. Soil types 0 and 10 and a negative column yield nothing rather than failing.
    const Case cases[] = {
        {1, 0, LimitedValue::UnitWeight},
        {1, 1, LimitedValue::FrictionAngle},
        {1, 2, std::nullopt},
        {1, 3, LimitedValue::Ko},
        {1, 4, LimitedValue::Beta},
        {1, 5, std::nullopt},
        {2, 1, LimitedValue::Cohesion},
        {3, 3, LimitedValue::Alpha},
        {3, 4, LimitedValue::Nc},
        {4, 0, LimitedValue::RockStrength},
        {4, 1, LimitedValue::ConcreteStrength},
        {4, 2, std::nullopt},
        {7, 5, LimitedValue::ElasticModulus},
        {7, 6, LimitedValue::Rqd},
        {5, 0, LimitedValue::UnitWeight},
        {5, 3, LimitedValue::YoungsModulus},
        {6, 1, std::nullopt},
        {6, 3, LimitedValue::InterfaceAngle},
        {6, 5, LimitedValue::RockCoreModulus},
        {6, 6, LimitedValue::Rqd},
        {8, 0, LimitedValue::UnitWeight},
        {9, 2, LimitedValue::Beta},
        {0, 0, std::nullopt},
        {10, 0, std::nullopt},
        {1, -1, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(soilValueLimit(c.soilType, c.column), c.value)
            << "type " << c.soilType << " column " << c.column;
    // A column without a limit accepts any number, even -5, because `checkSoilValue` only checks
    // what `soilValueLimit` maps.
    EXPECT_EQ(checkSoilValue(1, 1, 1000.0), "The friction angle must be from 0 to 50 degrees.");
    EXPECT_EQ(checkSoilValue(1, 2, -5.0), "");
    // The layer table has its own mapping, with no limit for column 5.
    EXPECT_EQ(layerValueLimit(1), LimitedValue::LayerBottom);
    EXPECT_EQ(layerValueLimit(3), LimitedValue::MaxSideFriction);
    EXPECT_EQ(layerValueLimit(5), std::nullopt);
}

} // namespace
} // namespace vorlan
