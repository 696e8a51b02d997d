// The text record of a text object, made from its DEF values.

#include "protocol/text_object_data.h"

#include <gtest/gtest.h>

#include <string>

#include "core/list.h"
#include "support/model_fixture.h"

namespace kiv {
namespace {

// Gives each test a bare object, made when the fixture is constructed and freed before the base
// class tears down.
class TextObjectDataTest : public test::ModelTest {
protected:
    void TearDown() override {
        FreeNode(object);
        ModelTest::TearDown();
    }

    Objektdaten* object = NewNode<Objektdaten>();
};

// Wraps the array so that Style can return it by value. The temporary lives until the end of the
// calling expression, long enough for a call that takes its v.
struct Values {
    Extended v[12] = {};
};

// Entries 0 to 2 hold a position, 3 to 7 the style and size; 8 to 11 stay 0.
Values Style(Extended bold, Extended italic, Extended underline, Extended mode, Extended size) {
    Values values;
    values.v[0] = 1;
    values.v[1] = 2;
    values.v[2] = 3;
    values.v[3] = bold;
    values.v[4] = italic;
    values.v[5] = underline;
    values.v[6] = mode;
    values.v[7] = size;
    return values;
}

TEST_F(TextObjectDataTest, FlagsFontAndTextAreTakenOver) {
    AttachTextObjectData(object, Style(1, 0, 1, 0, 12).v, "Arial", "Hallo, Welt");
    ASSERT_NE(object->textData, nullptr);
    const textobjekt& t = *object->textData;
    EXPECT_EQ(t.bold, 1);
    EXPECT_EQ(t.italic, 0);
    EXPECT_EQ(t.underline, 1);
    EXPECT_EQ(t.viewDependent, 0);
    EXPECT_EQ(t.size, 12);
    EXPECT_EQ(t.fontName, "Arial");
    EXPECT_EQ(t.text, "Hallo, Welt");

    // A second call on the same object must replace the earlier values.
    AttachTextObjectData(object, Style(0, 1, 0, 1, 8).v, "Courier", "B");
    EXPECT_EQ(object->textData->bold, 0);
    EXPECT_EQ(object->textData->italic, 1);
    EXPECT_EQ(object->textData->viewDependent, 1);
    EXPECT_EQ(object->textData->text, "B");
}

// Ties go to the even neighbour, 12.5 to 12 and 13.5 to 14. Results are limited to 0 to 255; 1e30
// exceeds a 64-bit integer, so the limit must act before any such conversion.
TEST_F(TextObjectDataTest, SizeIsRoundedHalfToEvenAndHeldToAByte) {
    const struct {
        Extended value;
        int size;
    } cases[] = {{12.5L, 12}, {13.5L, 14}, {12.4L, 12}, {255, 255}, {255.4L, 255}, {300, 255}, {-3, 0}, {1e30L, 255}};
    for (const auto& c : cases) {
        AttachTextObjectData(object, Style(0, 0, 0, 0, c.value).v, "Arial", "A");
        EXPECT_EQ(object->textData->size, c.size) << static_cast<double>(c.value);
    }
}

TEST_F(TextObjectDataTest, AnyValueOtherThanZeroSetsAFlag) {
    // 0.5 would round to 0, so the flag must be tested before any rounding.
    AttachTextObjectData(object, Style(2, -1, 0.5L, 0, 12).v, "Arial", "A");
    EXPECT_EQ(object->textData->bold, 1);
    EXPECT_EQ(object->textData->italic, 1);
    EXPECT_EQ(object->textData->underline, 1);
    EXPECT_EQ(object->textData->viewDependent, 0);
}

TEST_F(TextObjectDataTest, NoObjectIsLeftAlone) {
    AttachTextObjectData(nullptr, Style(1, 1, 1, 1, 12).v, "Arial", "A");
    EXPECT_EQ(object->textData, nullptr);
}

// The coordinates arrive as finished strings and keep their digits, such as "0.00".
TEST_F(TextObjectDataTest, ParameterListHasNoBlanksBetweenItsFields) {
    EXPECT_EQ(TextObjectParameterList("0.00", "-1.25", "3.00", 0, 1, 0, 1, 255, "Arial", "P"),
              "0.00,-1.25,3.00,0,1,0,1,255,Arial,P");
}

}  // namespace
}  // namespace kiv
