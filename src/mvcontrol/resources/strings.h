// The string table. A language file replaces an entry by translating its Turkish text in the context "mvcontrol".
#pragma once

#include "mvcontrol/resources/table_text.h"

#include <array>
#include <utility>

namespace mv::strings {

// The frame

inline constexpr TableText kModuleCaption = "Kontrol Fonksiyonları";
// This text says that the application cannot go on without the named item; the next one speaks
// only of unit conversions that cannot be done.
inline constexpr TableText kLibraryMissing = "%s Bulunamadı. Uygulama devam edemez";
inline constexpr TableText kUnitConverterMissing = "%s Bulunamadı. Birim dönüşümleri yapılamaz.";
// The container comes first and the function second: "X içinde Y işlevi" is the function Y in X.
// Both markers are texts, so swapped arguments would still give a sentence, but a wrong one.
inline constexpr TableText kExportMissing = "%s içinde %s işlevi bulunamadı.";
inline constexpr TableText kServiceMissing = "Ana uygulama %s servisini sunmuyor.";
inline constexpr TableText kInvalidPointer = "Hata Olustu InvalidPointer";
inline constexpr TableText kNoTempFile = "Geçici dosya oluşturulamadı: %s";

// What every command says of the objects that it passed over for having no geometry.
inline constexpr TableText kObjectsWithoutGeometry = "Geometrisi olmayan %d obje kontrol edilmedi (%s): %s";
// The layer first, then the count: PARSEL and 3 give "PARSEL tabakasında 3", that is, 3 on the
// layer PARSEL.
inline constexpr TableText kObjectsOfLayer = "%s tabakasında %d";
// A dot after a number makes it an ordinal in Turkish, so 7 reads as the seventh record. A
// position counted from 0 has to be raised by one first.
inline constexpr TableText kObjectPlace = "%d. kayıt";

inline constexpr TableText kUnitDms = "dms";
inline constexpr TableText kUnitMetre = "m";
inline constexpr TableText kUnitDd = "dd";
inline constexpr TableText kUnitKmPlus = "km+";
inline constexpr TableText kUnitGrad = "grad";

// By object type.
inline constexpr std::array<TableText, 16> kObjectTypeNames{
    "SiLiNDi", "NOKTA", "DOĞRU", "DAiRE",   "YAY",   "YAZI", "SEMBOL", "ÇOKLU DOGRU",
    "SPİRAL",  "EĞRİ",  "KUTU",  "STPAFTA", "ÜÇGEN", "BLOK", "MARK",   "AKILLI NESNE"};

// Arrays on disk

inline constexpr TableText kPagedArrayWarning = "UYARI TP %d %s";
// By error number.
inline constexpr std::pair<int, TableText> kPagedArrayErrors[] = {
    {1, TableText("Row index out of range")},
    {2, TableText("Column index out of range")},
    {3, TableText("Invalid element size")},
    {4, TableText("Invalid row or column limit")},
    {5, TableText("Geçersiz Sayfa Boyu")},
    {6, TableText("Geçersiz Sayfa Indeks boyutu")},
    {7, TableText("Diziyi açabilmek i‡in yeterli bellek bulunamadı")},
    {8, TableText("Dosya Açılamadı(FILES<20)")},
    {9, TableText("Disk Doldu")},
    {10, TableText("Dosyayı kapatamadım")},
    {11, TableText("Dosya bulunamad")},
    {12, TableText("Dosyadan okuma hatas")},
    {13, TableText("Number of in-RAM pages less than 1")},
    {17, TableText("Invalid file format")},
};

// The number is the index that lies outside the array; the text does not tell the limits.
inline constexpr TableText kArrayIndex = "Dizi sınırları aşıldı: %d";
inline constexpr TableText kArraySizesDiffer = "Array Elemement Sizes are different %d vs %d";
// This one is for reading and the next for writing: "okunamadı" is could not be read, "yazılamadı"
// could not be written.
inline constexpr TableText kArrayTextUnread = "Dosya okunamadı: %s";
inline constexpr TableText kArrayTextUnwritten = "Dosya yazılamadı: %s";
inline constexpr TableText kSortBegan = "Siralama basladi %d %d";
inline constexpr TableText kSortEnded = "Siralama Bitti %d %d";

// XML

inline constexpr TableText kNoXmlParser =
    "(%s) Bilgisayarınızda XML İşlemleri Yapılamıyor. Lütfen MSXML 4.0 veya Sonrasını Kurunuz !";

// The controls

inline constexpr TableText kOk = "Tamam";
inline constexpr TableText kCancel = "İptal";
inline constexpr TableText kHelp = "Yardım";

inline constexpr TableText kValueRequired = "Lütfen bir değer giriniz.";
inline constexpr TableText kDmsRequired = "Lütfen dms koordinat değerini giriniz.";
// The lower limit comes first, then the upper: "X ile Y arasında" is between X and Y.
inline constexpr TableText kValueOutOfRange = "Lütfen %f ile %f arasında bir değer giriniz.";
// The quotes set off what was entered, so that an empty or blank entry can still be seen in the
// message.
inline constexpr TableText kValueNotANumber = "'%s' geçerli bir sayı değil.";

inline constexpr TableText kSaveValuesTitle = "Form değerleri saklamak için dosya seçiniz";
inline constexpr TableText kLoadValuesTitle = "Form değerleri yüklemek için dosya seçiniz";
// Captions and patterns alternate, parted by "|", as Windows file dialogs take them. The markers
// are the extension, a beginning for the file name and the extension again: "abc", "form_" and
// "abc" offer form_*.abc. The last pair shows all files.
inline constexpr TableText kValuesFileFilter = "Form değer dosyaları (*.%s)|%s*.%s|Tüm Dosyalar (*.*)|*.*";

// The project database and the owners

inline constexpr TableText kDatabaseNotOpened = "Veritabanı açılamadı.";
inline constexpr TableText kTablesNotOpened = "Tablolar açılamadı.";
inline constexpr TableText kTableObjectNotAdded = "Yeni obje tabloya eklenirken hata oluştu. ";
inline constexpr TableText kTableNotCreated = "%s tablosu oluşturulamadı.";
// The table builder fills this with the table's name and its list limit: PARSEL gives "PARSEL
// tablosunun tanımı 255 öğeyi aşıyor."
inline constexpr TableText kTooManyDefinitions = "%s tablosunun tanımı %d öğeyi aşıyor.";
// The table builder fills this with a display name of the type, so ftWord ends it with "Pozitif
// Tamsayı", or with "?" when the type has no such name.
inline constexpr TableText kUnknownFieldType = "Şu Bilinmeyen Type Kullanılmış |-->%s";

inline constexpr TableText kOwnerTableNotOpened = "Malik tablosu açılamadı.";
inline constexpr TableText kOwnerListFailed = "Malik listesi alınırken hata oluştu.";
inline constexpr TableText kOwnerCopyFailed = "Malik kopyalama işleminde hata oluştu.";
inline constexpr TableText kOwnerMergeFailed = "Malik birleştirme işleminde hata oluştu.";
inline constexpr TableText kOwnerSplitFailed = "Malik ayırma işleminde hata oluştu.";
// Ends in a colon and a blank, so it is the beginning of a message and needs its detail joined on.
inline constexpr TableText kOwnerQueryFailed = "Malik sorgusu aç işleminde hata: ";

inline constexpr TableText kShareMergeFailed = "Malik birleştirme hisse hesaplama işleminde hata oluştu.";
// "Pay" is the numerator of a share and "payda" the denominator. This text covers either of them
// being too large, the next one a denominator of zero.
inline constexpr TableText kShareTooLarge = "Hissenin payı ya da paydası çok büyük.";
inline constexpr TableText kShareDenominatorZero = "Hissenin paydası sıfır.";
// Begins with a colon, so it has to follow a text that says whose total it is. The total is a text
// marker and arrives already formatted.
inline constexpr TableText kShareSum = ": toplam hisse %s";
// Also a continuation, with a blank at its end: "tamam" says that the shares are complete.
inline constexpr TableText kSharesComplete = ": TAMAM ";
inline constexpr TableText kShareReportTitle = "Pay Kontrolü";
inline constexpr TableText kShareReportAllParcels = "Tüm Parseller";

// What keeps the share check of a data check from judging, and what it could not judge.
inline constexpr TableText kSharesNotChecked = "Malik pay kontrolü yapılamadı.";
// The marker is what contains the owner table, not the table itself.
inline constexpr TableText kOwnerTableUnreadable = "%s içindeki malik tablosu okunamadı.";
// The parcel, the row as an ordinal, then the reason: "101/5" and 3 give "101/5 parselinin 3.
// malik satırı:", the third owner row of that parcel.
inline constexpr TableText kShareRowUnreadable = "%s parselinin %d. malik satırı: %s";
// The MALIKID goes between the row number and the reason, so the order is text, number, text,
// text. It is a text marker, unlike the row number.
inline constexpr TableText kShareRowUnreadableWithId = "%s parselinin %d. malik satırı (MALIKID %s): %s";
// Has no place for a row number: "bir malik satırı" is just some owner row of the parcel.
inline constexpr TableText kShareRowNotFound = "%s parselinin bir malik satırı: %s";
inline constexpr TableText kNoOwnersToCheck = "Malik pay kontrolünde bakılacak malik bulunamadı.";
// This text and the two after it go from the whole to a part: the table is empty, none of the
// area's parcels has a row, or only the counted and listed ones have none. MALIK is the table's
// name and stays as it is in a translation.
inline constexpr TableText kOwnerTableEmpty = "Proje veritabanının malik tablosu (MALIK) boş.";
inline constexpr TableText kNoParcelHasOwners =
    "Alandaki parsellerin hiçbirinin proje veritabanında (MALIK) satırı yok.";
inline constexpr TableText kParcelsWithoutOwners =
    "Alandaki %d parselin proje veritabanında (MALIK) satırı yok; bu parsellerin payları kontrol edilmedi: %s";

inline constexpr TableText kOwnerPersonalData = "Kişisel Bilgiler";
inline constexpr TableText kOwnerShareData = "Hisse Bilgileri";
inline constexpr TableText kOwnerOtherData = "Ek Bilgiler";
// The initials of "erkek" and, below, "kadın", man and woman.
inline constexpr TableText kOwnerMale = "E";
inline constexpr TableText kOwnerFemale = "K";
inline constexpr TableText kOwnerCitizenNumber = "Tc Kimlik No";
inline constexpr TableText kOwnerFirstName = "Adı";
inline constexpr TableText kOwnerSurname = "Soyadı";
inline constexpr TableText kOwnerFatherName = "Baba Adı";
inline constexpr TableText kOwnerParcel = "Parsel No";
inline constexpr TableText kOwnerEditorTitle = "Malik Editörü";
// Tells of a column left out of the editor, not of an editor that cannot open. Only the column is
// a marker; the table's name is fixed.
inline constexpr TableText kOwnerColumnMissing = "MALIK tablosunda %s sütunu yok; editörde gösterilmiyor.";

inline constexpr TableText kNavigatorFirst = "İlk kayıt";
inline constexpr TableText kNavigatorPrior = "Önceki kayıt";
inline constexpr TableText kNavigatorNext = "Sonraki kayıt";
inline constexpr TableText kNavigatorLast = "Son kayıt";
inline constexpr TableText kNavigatorInsert = "Kayıt ekle";
inline constexpr TableText kNavigatorDelete = "Kaydı sil";
inline constexpr TableText kNavigatorEdit = "Kaydı düzenle";
inline constexpr TableText kNavigatorPost = "Değişikliği kaydet";
inline constexpr TableText kNavigatorCancel = "Değişiklikten vazgeç";
inline constexpr TableText kNavigatorRefresh = "Yenile";
inline constexpr TableText kNavigatorDeleteQuestion = "Kayıt silinsin mi?";
inline constexpr TableText kNavigatorYes = "Evet";
inline constexpr TableText kNavigatorNo = "Hayır";

// The data check. The captions of the checks are in its catalogue.

inline constexpr TableText kDataCheck = "Veri kontrolü";
inline constexpr TableText kCheckArea = "Kontrol Alanı";
// The choices are parts of one text, parted by "|": the selected region, then the whole project. A
// translation has to keep their number and order.
inline constexpr TableText kCheckAreaChoices = "Seçilen Bölge|Tüm Proje";
// The block is added at the end, so the first two choices have the same places as in the shorter
// list.
inline constexpr TableText kCheckAreaChoicesWithBlock = "Seçilen Bölge|Tüm Proje|İşleme Giren Ada";
inline constexpr TableText kPickCheckRegion = "Topolojik kontrol için bölge seçiniz";

inline constexpr TableText kCheckingData = "Veri kontrolü yapılıyor ...";
inline constexpr TableText kCheckingTemporaryParcels = "Geçici parseller kontrol ediliyor ...";
inline constexpr TableText kCheckingOwnerShares = "Malik payları kontrol ediliyor ...";
inline constexpr TableText kCheckingMissingLayers = "Eksik tabakalar kontrol ediliyor ...";
inline constexpr TableText kCheckingUndefinedQuality = "Niteliği belirsiz olan objeler kontrol ediliyor ...";

inline constexpr TableText kNoCheckTicked = "Herhangi bir kontrol işlemi seçilmedi.";
inline constexpr TableText kNoErrorFound = "Herhangi bir hataya rastlanmadı.";
// The number found comes first and the number listed second: 1500 and 1000 give "Hata sayısı çok
// fazla 1500, ilk 1000 tanesi listelendi."
inline constexpr TableText kTooManyErrors = "Hata sayısı çok fazla %d, ilk %d tanesi listelendi.";
// Ends in a colon and a blank and needs its detail joined on.
inline constexpr TableText kOverlapSearchFailed = "Kesişen alanları bulma işleminde hata: ";
inline constexpr TableText kExplanationFailed = "Yardım bilgileri görüntülenemedi.";

// What a run of the data check could not judge, told once at its end, and why an area could not be had.
inline constexpr TableText kParcelsInNoBlock =
    "Hiçbir adanın içinde olmayan %d parsel ada kontrollerine girmedi: %s";
// Made for the kind names below: kPointKinds gives "Kontrol alanında nokta yok; hiçbir şey kontrol
// edilmedi."
inline constexpr TableText kNothingToCheck = "Kontrol alanında %s yok; hiçbir şey kontrol edilmedi.";
// The kind names are in lower case and singular, because they stand inside a sentence and Turkish
// uses the singular before "yok".
inline constexpr TableText kParcelKinds = "parsel";
inline constexpr TableText kBlockKinds = "ada";
inline constexpr TableText kBuildingKinds = "yapı";
inline constexpr TableText kEasementKinds = "irtifak";
inline constexpr TableText kPointKinds = "nokta";
inline constexpr TableText kAnyKind = "obje";
inline constexpr TableText kApplicationBlockMissing = "İşleme giren %s adası çizimde bulunamadı.";
// The quoted marker is the application's text as it was found. "101/5" is not filled in: it is a
// fixed example of the form expected, block before parcel.
inline constexpr TableText kApplicationWithoutBlock =
    "Uygulamanın metninden işleme giren ada okunamadı (\"%s\"); ada ve parsel \"101/5\" gibi yazılır.";

inline constexpr TableText kPrintErrors = "Yazdır";
inline constexpr TableText kExpandChecks = "Tümünü Göster";
inline constexpr TableText kCollapseChecks = "Yalnızca Ana Başlıkları Göster";
inline constexpr TableText kErrorListTitle = "Veri Kontrolü";
inline constexpr TableText kErrorListSubtitle = "Hata Listesi";
// Two headings, category and explanation, parted by "|". A translation needs exactly one bar as
// well, or the number of columns changes.
inline constexpr TableText kErrorListColumns = "Kategori|Açıklama";

// Both totals are 0 here, so they are equal and the comparing text below would have no difference
// to show.
inline constexpr TableText kDeedTotalsZero = "%s Ada Tapu Alanı ve Parsel Top Tapu Alanları 0";
inline constexpr TableText kDeedTotalsDiffer = "%s Ada Tapu Alanı = %.3f <> Parsel Top Tapu Alanı = %.3f";
// The same layout for the computed area ("hesap") in place of the deed area ("tapu").
inline constexpr TableText kComputedTotalsDiffer = "%s Ada Hesap Alanı = %.3f <> Parsel Top Hesap Alanı = %.3f";
// The block is the first marker and the parcel the second.
inline constexpr TableText kParcelCrossesBlock = "%s Ada %s parsel kesişiyor";
// The 2 is part of the text. A check with another minimum number of sharing areas needs a changed
// text too.
inline constexpr TableText kEdgeNotShared = "%s parsel kenarları enaz 2 alan ile paylaşılmıyor";
inline constexpr TableText kBlockSplit = "%s nolu ada";
inline constexpr TableText kBuildingCutsParcel = "%s yapı parseli kesiyor";
inline constexpr TableText kEasementCutsParcel = "%s irtifak parseli kesiyor";
inline constexpr TableText kCornerNotInBlock = "%s parsel kırığı adada yok";
inline constexpr TableText kDuplicateCornerName = "%s Çift Parsel Köşe Noktaları";
// Land given up to the road; the next text is the reverse, a parcel created out of the road.
inline constexpr TableText kRoadAbandonmentParcel = "%s Yolaterk parseli";
inline constexpr TableText kRoadCreationParcel = "%s Yoldan ihdas parseli";
inline constexpr TableText kTemporaryParcel = "%s Geçici parsel";
inline constexpr TableText kDuplicateBlock = "%s çift ada";
inline constexpr TableText kDuplicateParcel = "%s çift parsel";
inline constexpr TableText kBlockWithoutDeedArea = "%s adası tapu alanı 0";
inline constexpr TableText kParcelWithoutDeedArea = "%s parseli tapu alanı 0";
inline constexpr TableText kEasementWithoutDeedArea = "%s irtifak hakkı tapu alanı 0";
inline constexpr TableText kPassiveTwin = "%s pasif";
inline constexpr TableText kActiveTwin = "%s aktif";
// The layer first, then the object.
inline constexpr TableText kObjectOnUndefinedLayer = "Tabaka: %s  - Obje: %s";

// The application checks

inline constexpr TableText kChooseProject = "Uygulama projesi seçiniz.";
inline constexpr TableText kProjectFileTitle = "Uygulama Sonrası Proje Adı";
// A single pair of caption and pattern: unlike the filter for form values, it has no entry for all
// files.
inline constexpr TableText kProjectFileFilter = "Morvat Dosyaları|*.MVZ";
inline constexpr TableText kMetadataFileTitle = "Hesap Metaveri Dosyası";
inline constexpr TableText kMetadataFileFilter = "XML Dosyaları|*.XML";

inline constexpr TableText kProjectFileMissing = "%s proje dosyası bulunamadı.";
inline constexpr TableText kProjectScanFailed = "%s dosyası taranırken hata oluştu.";
inline constexpr TableText kNamedItemFailed = "hata: %s";
// Also tells what follows: the operation number and the parcel list count as empty. Whoever shows
// it has to go on with both empty, or the message is untrue.
inline constexpr TableText kProjectMetadataUnreadable =
    "Projenin metaverisi okunamadı; işlem numarası ve parsel listesi boş sayılacak.";
// Likewise announces that the received values count as 0 from here on, so zeros in the results may
// stand for values that were never read.
inline constexpr TableText kReceivedValuesUnreadable = "%s okunamadı; alınan değerler 0 sayılacak.";
inline constexpr TableText kValuesFileMissing = "Uygulama kontrol xml dosyası bulunamadı.";
// Differs from kValueNotANumber only in lacking the full stop, which makes it a text of its own
// for translation.
inline constexpr TableText kNotANumber = "'%s' geçerli bir sayı değil";
// Names the total that cannot be computed, not the parcel whose value is too large.
inline constexpr TableText kTotalNotFinite = "%s hesaplanamıyor: parsel değerlerinden biri çok büyük.";
inline constexpr TableText kHtmlReport = "Rapor";
inline constexpr TableText kFillTreeFailed = "FillTreeList hata:";
inline constexpr TableText kShowParcelFailed = "showparcel hata: %s";
// The batch as an ordinal, then a text for it in brackets: 2 and "X" give "2. tescil grubu (X)
// oluşturulamadı."
inline constexpr TableText kBatchNotRegistered = "%d. tescil grubu (%s) oluşturulamadı.";
// A registration that cannot be made, or was cut short.
inline constexpr TableText kNoOperationNumber =
    "Uygulamanın işlem numarası yok: projenin metaverisinde _ISLEM_ID bulunmuyor; tescil yapılamaz.";
// For an _ISLEM_ID that is there but is not a whole number above zero; the text before this one is
// for a missing one. The quotes let an empty value be seen.
inline constexpr TableText kUnusableOperationNumber =
    "Uygulamanın işlem numarası kullanılamıyor: _ISLEM_ID \"%s\" sıfırdan büyük bir tam sayı değil; "
    "tescil yapılamaz.";
inline constexpr TableText kNoRegistrationService =
    "Ana programın tescil hizmeti (TESCIL_API) yok; tescil yapılamaz.";
// A fragment in lower case without a full stop, saying in short what kNoOperationNumber says in
// full.
inline constexpr TableText kRegisterOffNoOperation = "işlem numarası yok";
// Counts only the batches after the one where it stopped: a stop at the third of five leaves 2.
inline constexpr TableText kBatchesNotTried = "Tescil yarıda kesildi: sonraki %d tescil grubu denenmedi.";
// Gives the unfinished registration as the reason why the DOP parcel was not written;
// kPublicUseNotAdded is for an attempt to add it that failed.
inline constexpr TableText kPublicUseNotWritten =
    "Tescil tamamlanmadığı için DOP parseli proje veritabanına yazılmadı.";
inline constexpr TableText kParcelsWithoutRow =
    "Çizimdeki %d parselin proje veritabanında (PARSEL) satırı yok; bu parseller sayılmadı: %s";
// With no parcel counted there is nothing to compare and nothing to register, and the text says
// both.
inline constexpr TableText kNothingCounted =
    "Hiçbir parsel sayılmadı; toplamlar karşılaştırılamaz ve tescil edilecek parsel yok.";
// The short form of kParcelsWithoutRow: the count alone, without the list of parcels.
inline constexpr TableText kRowParcelsWithoutRow = "Veritabanında satırı olmayan %d parsel sayılmadı";
inline constexpr TableText kRowNothingCounted = "Hiçbir parsel sayılmadı";

// What the application checks pass over, or could not read, and why.
inline constexpr TableText kRowObjectsWithoutGeometry = "Geometrisi olmayan %d obje kontrol edilmedi";
// The accepted PARSELTIP values are written out: 2 or 3 on the layer PASIF_PARSEL, 1 on PARSEL.
// They have to change together with the check that counts the parcels.
inline constexpr TableText kImarParcelsOfOtherType =
    "Çizimdeki %d parselin PARSELTIP değeri bu kontrolde sayılmıyor (PASIF_PARSEL tabakasında 2 ya da 3, PARSEL "
    "tabakasında 1 sayılır); bu parseller sayılmadı: %s";
// Here the accepted values are 1 or 2, and the text ties them to no layer.
inline constexpr TableText kTopluParcelsOfOtherType =
    "Çizimdeki %d parselin PARSELTIP değeri bu kontrolde sayılmıyor (1 ya da 2 sayılır); bu parseller "
    "sayılmadı: %s";
inline constexpr TableText kRowParcelsOfOtherType = "PARSELTIP değeri sayılmayan %d parsel sayılmadı";
inline constexpr TableText kReceivedFileMissing = "Dosya bulunamadı.";
// The file is there but lacks the named element; the text before this one is for a missing file.
inline constexpr TableText kReceivedElementMissing = "Dosyada %s öğesi yok.";
inline constexpr TableText kRowReceivedUnread = "Gelen değerler okunamadı";
// For parcels that bear an earlier parcel's number with a suffix other than A, B or C. If 12 is
// the earlier parcel, 12A would be one of its parts, while 12D would be listed here.
inline constexpr TableText kNotPartsByLetter =
    "%d parsel, uygulama öncesi bir parselin numarasını taşıdığı hâlde son eki A, B ya da C olmadığından onun "
    "parçası sayılmadı: %s";

inline constexpr TableText kImarDialogCaption = "İmar Uygulaması Kontrol Fonksiyonu";
inline constexpr TableText kImarFormTitle = "İmar Uygulama Kontrol Fonksiyonu";
inline constexpr TableText kImarRegister = "İmar Uygulamasını Tescil Et";
inline constexpr TableText kImarReportTitle = "İmar Uygulaması Kontrol";
inline constexpr TableText kImarRegistered = "İmar uygulaması tescil bilgileri oluşturuldu.";
// Only the parcel is filled in; the ESKIDOP value of 1 is fixed in the text, so it fits no other
// value.
inline constexpr TableText kEskiDopIsOne =
    "%s parselinin ESKIDOP değeri 1; düzenlemeye giren alanı hesaplanamıyor.";
inline constexpr TableText kPublicUseNotAdded = "DOP parseli proje veritabanına eklenemedi.";
inline constexpr TableText kTopKadParselAlan = "Toplam Kadastro Parsel Alanı";
inline constexpr TableText kTopImarParselAlan = "Toplam İmar Parsel Alanı";
inline constexpr TableText kTopOka = "Toplam Ortak Katılım Alanı";
// Only the word in brackets tells this total from the next one, so a translation has to keep the
// two apart.
inline constexpr TableText kTopDuzGiren = "Toplam Düzenlemeye Giren (Dopal)";
inline constexpr TableText kTopDuzGirenDopalma = "Toplam Düzenlemeye Giren (Dopalma)";
inline constexpr TableText kTopDuzGirmeyen = "Toplam Düzenlemeye Girmeyen";
inline constexpr TableText kTopIstimlak = "Toplam Kamulaştırma";
inline constexpr TableText kTopBagis = "Toplam Bağış";
inline constexpr TableText kTopTahsis = "Toplam Tahsis";
inline constexpr TableText kTopKamuyaAyrilan = "Toplam Kamuya Ayrılan Alan";
// This and the next are rates, not areas ("oran" is a rate). Neither text has a percent sign, so a
// percentage has to bring its own.
inline constexpr TableText kOko = "Ortak Katılım Oranı";
inline constexpr TableText kDopo = "Düzenleme Ortaklık Pay Oranı";

inline constexpr TableText kTopluCaption = "Toplulaştırma Uygulama Kontrol Fonksiyonu";
inline constexpr TableText kTopluRegister = "Toplulaştırma Uygulamasını Tescil Et";
inline constexpr TableText kTopluReportTitle = "Toplulaştırma Uygulaması Kontrol";
inline constexpr TableText kTopluRegistered = "İmarToplulaştırma  uygulaması tescil bilgileri oluşturuldu.";
// As with the areas, the bracketed word is all that parts this total from the next one.
inline constexpr TableText kTopKadParselDeger = "Toplam Kadastro Parsel Değer Sayısı (Dopal)";
inline constexpr TableText kTopKadParselDegerDopalma = "Toplam Kadastro Parsel Değer Sayısı (Dopalma)";
inline constexpr TableText kTopBlokDeger = "Toplam Blok Değer Sayısı";
inline constexpr TableText kZayiatOran = "Zayiat Oranı";

inline constexpr TableText kKamuDialogCaption = "Kamulaştırma Uygulaması Kontrol Fonksiyonu";
inline constexpr TableText kOnlyWrongParcels = "Sadece Hatalı Parseller";
inline constexpr TableText kAllParcels = "Tüm Parseller";
// The count and the list are of parcels without a deed area in the drawing. What goes unjudged is
// the difference of the parcels they came from.
inline constexpr TableText kParcelsWithoutDeedArea =
    "%d parselin çizimde tapu alanı yok; uygulama öncesi parsellerinin farkı değerlendirilmedi: %s";
// The short form of the reason above, in lower case and without a full stop.
inline constexpr TableText kNoDeedArea = "tapu alanı yok";

// The drawing tools

inline constexpr TableText kChooseFolderTitle = "Taranacak Dizin";
inline constexpr TableText kSaveDrawingTitle = "Saklanacak Mvz Dosyası";
inline constexpr TableText kSaveDrawingFilter = "Morvat Çizim Dosyaları|*.mvz";
inline constexpr TableText kNoNewFileName = "Yeni dosyanın adı verilmedi.";
inline constexpr TableText kNewFileCaption = "Yeni Dosya Adı";
inline constexpr TableText kFolderScanFailed = "%s dizini tarama işleminde hata";
inline constexpr TableText kInvalidStartingFolder = "Invalid starting directory";
inline constexpr TableText kFolderUnreadable = "%s okunamadı: %s";
inline constexpr TableText kScanningDrawings = "Objeler taranıyor...";
// The file's name, its place and the number of files: "a.mvz", 2 and 5 give "Dosya: a.mvz 2/5
// Objeler taranıyor..."
inline constexpr TableText kScanningFile = "Dosya: %s %d/%d Objeler taranıyor...";
// Four numbers and no name: the file's place and the number of files, then the object's place and
// the number of objects.
inline constexpr TableText kScanningFileObject = "Dosya: %d/%d, Obje: %d/%d Objeler taranıyor...";
inline constexpr TableText kRemovalTitle = "Adları ve Geometrileri aynı olan objeleri ayıklama işlemi";
// Two headings, description and value. Each result line below has one bar too, which puts its
// number in the second column; a translation has to keep it.
inline constexpr TableText kRemovalColumns = "Açıklama|Değer";
inline constexpr TableText kFilesScanned = "Toplam taranan dosya sayısı|%d";
inline constexpr TableText kObjectsScanned = "Toplam taranan obje sayısı|%d";
inline constexpr TableText kObjectsRemoved = "Çıkarılan obje sayısı|%d";
// What remains after the removal: of 100 objects scanned with 4 taken out, 96.
inline constexpr TableText kObjectsKept = "Toplam kalan obje sayısı|%d";
// Whole seconds: the marker has no room for a fraction.
inline constexpr TableText kSecondsTaken = "İşlem Süresi (sn)|%d";

// What the drawing tools could not look at, and why.
inline constexpr TableText kEntriesUnread = "Dizindeki %d .MVZ girdisi çizim dosyası olmadığından okunmadı: %s";
// One entry and, in brackets, why it was not read. The reasons below are in lower case to fit
// there: "A.MVZ (klasör)" is a folder of that name.
inline constexpr TableText kUnreadEntry = "%s (%s)";
// A link whose target does not exist; the next text is for a link that leads back to itself.
inline constexpr TableText kDanglingLink = "hiçbir yere varmayan bağlantı";
inline constexpr TableText kLinkLoop = "kendine dönen bağlantı";
inline constexpr TableText kFolderNotDrawing = "klasör";
inline constexpr TableText kNotAFile = "dosya değil";
// A notice, not a refusal: the new drawing is still saved, but without a coordinate system.
inline constexpr TableText kNoSystemCarried =
    "Ana uygulama kaynak çizimlerin koordinat sistemini yeni çizime aktaramıyor; yeni çizim koordinat sistemi "
    "olmadan kaydedilecek.";
// The profile is still drawn, though only its base line, because there is no terrain model under
// it.
inline constexpr TableText kProfileWithoutTerrain =
    "%s profilinin çizgisi altında arazi modeli yok; yalnızca taban çizgisi çizildi.";

// Refusals at OK, of the field named.
inline constexpr TableText kNoFolder = "%s: bir dizin giriniz.";
inline constexpr TableText kNoFileName = "%s: bir dosya adı giriniz.";
// The field, then the highest value allowed: kMaxSlope and 100 give "Maksimum Eğim: 100'den büyük
// olamaz." The limit itself is still accepted.
inline constexpr TableText kTooHigh = "%s: %d'den büyük olamaz.";
// Refuses only values below zero, so 0 is accepted here; the next text refuses 0 as well.
inline constexpr TableText kNotNegative = "%s: sıfırdan küçük olamaz.";
inline constexpr TableText kNotPositive = "%s: sıfırdan büyük olmalı.";
// Both limits are fixed in the text, 1 and 1,000,000,000 ("milyar"), and have to change together
// with the test.
inline constexpr TableText kScaleOutOfRange = "%s: 1 ile 1 milyar arasında olmalı.";
inline constexpr TableText kNoLayerName = "%s: bir tabaka adı giriniz.";

inline constexpr TableText kSlopeCheckCaption = "Yolları Kontrol Et";
inline constexpr TableText kMaxSlope = "Maksimum Eğim";
inline constexpr TableText kRoadLayerFilter = "Yol Orta Tabaka Süzgeci";
inline constexpr TableText kMarkLayer = "Sonuç Yol Tabakası";
inline constexpr TableText kSlopeTextLayer = "Sonuç Yol Eğim Yazı Tabakası";
inline constexpr TableText kSlopeTextHeight = "Sonuç Yol Eğim Yazı Boyu";
inline constexpr TableText kSlopeCheckDone = "Yol kontrolü tamamlandı.";
// Shows the filter in quotes and says that no road was checked, so that an empty result is not
// taken for roads without faults.
inline constexpr TableText kNoRoadMatched = "\"%s\" süzgecine uyan yol bulunamadı; hiçbir yol kontrol edilmedi.";
// The whole length first, then the part outside the terrain model: 250 and 40 give "250.00 m yolun
// 40.00 m'si", 40 m out of 250 m. The slope of that part stays unchecked.
inline constexpr TableText kRoadBeyondTerrain =
    "%.2f m yolun %.2f m'si arazi modelinin dışında kaldı; orada eğim kontrol edilemedi.";

inline constexpr TableText kProfileCaption = "Profil";
inline constexpr TableText kHorizontalScale = "Yatay Ölçek";
inline constexpr TableText kVerticalScale = "Düşey Ölçek";
inline constexpr TableText kElevationTextHeight = "Kot Yazı Boyu";
inline constexpr TableText kProfileName = "Profil Adı";
inline constexpr TableText kAlongPoints = "Noktalar Boyunca";
inline constexpr TableText kInteractive = "Etkileşimli";
inline constexpr TableText kShowOriginal = "Orijinal Konumu Göster";
inline constexpr TableText kFirstPoint = "1. NOKTA";
inline constexpr TableText kSecondPoint = "2. NOKTA";
inline constexpr TableText kPlaceProfile = "Yerleştir";

} // namespace mv::strings
