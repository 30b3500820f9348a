#include "platform/paths.h"
#include "platform/registry.h"
#include "tests/support/sandbox.h"

#include <gmock/gmock.h>

namespace mv::platform {
namespace {

TEST(Registry, ValuesKeepTheirTypeAndNamesIgnoreCase)
{
    const RegistryKey key = RegistryKey("Morvat6").SubKey("Deneme");
    const Binary bytes{std::byte{0}, std::byte{0xFF}};
    key.Write("Sayi", -5);
    key.Write("Metin", "ışık");
    key.Write("Ikili", bytes);
    key.Write("SAYI", -6);

    const RegistryKey same("MORVAT6\\deneme");
    EXPECT_EQ(same.ReadAs<std::int32_t>("sayi"), -6);
    EXPECT_EQ(same.ReadAs<std::string>("metin"), "ışık");
    EXPECT_EQ(same.ReadAs<Binary>("ikili"), bytes);
    EXPECT_EQ(same.ReadAs<std::int32_t>("metin"), std::nullopt);

    same.Delete("METIN");
    EXPECT_EQ(key.Read("Metin"), std::nullopt);
}

TEST(Registry, ADamagedFileReadsAsEmptyAndIsSetAsideBeforeTheNextWrite)
{
    const RegistryKey key("Morvat6");
    const std::string file = RegistryFile();
    for (const std::string aside : {".damaged", ".damaged2"}) {
        key.Write("Sayi", 1);
        WriteFile(file, "{ yarım" + aside);
        EXPECT_EQ(key.Read("Sayi"), std::nullopt);
        key.Write("Sayi", 2);
        EXPECT_EQ(ReadFile(file + aside), "{ yarım" + aside);
        EXPECT_EQ(key.ReadAs<std::int32_t>("Sayi"), 2);
    }
}

TEST(Registry, AWriteThatCannotBeMadeIsAnError)
{
    WriteFile(test::InSandbox("config"), "a file where the folder should be");
    EXPECT_THROW(RegistryKey("Morvat6").Write("Sayi", 1), Error);
}

} // namespace
} // namespace mv::platform
