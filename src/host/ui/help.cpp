/*
 * Finds the help for a context number in a table that is fixed at compile time. HelpFor walks the
 * table from the top and returns the first match. The topics are views of string literals, so a
 * returned HelpTopic stays valid as long as the program runs, and copying it copies no text.
 */
#include "host/ui/help.h"

#include <utility>

namespace mv::host {

namespace {

constexpr HelpTopic kWindowTopic{
    "Morvat", "Bir çizim açın ve şeritten bir komut seçin.\n\n"
              "Çizimi fareyle sürükleyerek kaydırabilir, tekerlekle yakınlaştırabilirsiniz. Esc ya da sağ tık, "
              "süren bir seçimden vazgeçer."};

// A number may stand here only once, since a second entry for it would never be reached. The order
// is otherwise free.
constexpr std::pair<std::int32_t, HelpTopic> kTopics[] = {
    {35,
     {"Veri Kontrolü",
      "Parsel, ada, yapı, irtifak ve noktaları alan, nokta, öznitelik ve tabaka yönünden denetler.\n\n"
      "İstediğiniz kontrolleri işaretleyip kontrolü başlatın ve kontrol alanını seçin. Hata listesinde bir satır "
      "seçtiğinizde objesi çizimde gösterilir. Listeyi sağ tık menüsünden yazdırabilirsiniz."}},
    {36,
     {"İmar Uygulaması Kontrolü",
      "Uygulamaya giren ve uygulamadan çıkan parsellerin alanlarını toplar ve toplamları uygulamanın "
      "metaverisinde kayıtlı değerlerle karşılaştırır.\n\n"
      "Sonuç ağacı alınan değeri, hesaplanan değeri ve farklarını gösterir. Sıfır olmayan her farkı tescilden "
      "önce inceleyin."}},
    {37,
     {"Toplulaştırma Uygulaması Kontrolü",
      "Toplulaştırma öncesi ve sonrası parsellerin alan ve değerlerini toplar ve toplamları uygulamanın "
      "metaverisinde kayıtlı değerlerle karşılaştırır.\n\n"
      "Sonuç ağacı alınan değeri, hesaplanan değeri ve farklarını gösterir. Sıfır olmayan her farkı tescilden "
      "önce inceleyin."}},
    {38,
     {"Kamulaştırma Uygulaması Kontrolü",
      "Her eski parselin tapu alanını, o parselden oluşan yeni parsellerin alanlarıyla karşılaştırır ve farkı "
      "gösterir.\n\n"
      "Bir satır seçtiğinizde parsel çizimde gösterilir; çift tıkladığınızda çizim parsele yakınlaşır."}},
};

} // namespace

HelpTopic HelpFor(std::int32_t context)
{
    // Context 37 passes over 35 and 36 and returns the third entry, while 0 matches none and
    // leaves the loop.
    for (const auto& [number, topic] : kTopics)
        if (number == context)
            return topic;
    return kWindowTopic;
}

} // namespace mv::host
