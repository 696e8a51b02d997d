/*
 * Holds the menu table to fixed lists of names, positions, captions and flags, so that a row
 * moved, renamed or dropped by mistake fails here. The tests reach the rows in three ways:
 * CommandRows() gives the whole table in order, ChildrenOf() the rows below one menu, and
 * FindCommand() the row of an id. Order is checked twice, by name with separators left out and by
 * position with separators counted, and the basic module's sets use the second count. A new
 * separator therefore leaves the name lists valid but shifts the positions behind it. No test
 * changes the table.
 */
#include "commands/command_table.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace kiv {
namespace {

// Extraction with >> skips runs of white space, so extra blanks yield no empty words and an empty
// text yields an empty list. An id with a blank inside would come apart into two.
std::vector<std::string> Words(std::string_view text) {
    std::istringstream in{std::string(text)};
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

// The named entries of a menu in order; the items that keep their designed
// text in both languages are left out, as the language tables leave them out.
std::vector<std::string> NamedEntries(std::string_view parent) {
    // These ids do have rows and take up positions: U3D1 is dropped here, yet the position test
    // expects it at 0.11.7. A new item without an entry in the language tables has to join this
    // set, or the list of its menu no longer matches.
    static const std::set<std::string_view> designedOnly = {"JpegJPG1", "BitmapBMP1", "PngPNG1", "AutocadDXF2D1",
                                                            "VRML1", "U3D1", "flyups1"};
    std::vector<std::string> names;
    for (const CommandRow* row : ChildrenOf(parent))
        if (row->kind != EntryKind::Separator && !designedOnly.count(row->id)) names.emplace_back(row->id);
    return names;
}

TEST(CommandTable, EveryMenuHoldsTheItemsOfTheLanguageTablesInTheirOrder) {
    const std::pair<std::string_view, std::string_view> menus[] = {
        {"MainMenu1", "Hdatei Hbearbeiten H2D H3D Haendern Hmodellieren Hansicht Hoptionen Hshow Info1"},
        {"Hdatei", "Neu1 oeff ProtSpei Projektspeichernunter1 Objektspeichernunter1 Druckereinrichtung1 Druck Bilddrucken1 Exp Ende1"},
        {"Exp", "MetafileWMF1 StandardTriangulationLanguageSTL1 WindowsMetafileZwischenablage1"},
        {"Hbearbeiten", "zurck1 nachvor1 Prot Kop Seitrenflchenduplizieren1 Objloeschen allePUNKTObektelschen1 aus denRestausblenden1 allePUNKTObjekteausblenden1 ein Schattieren1 Objektinformationen1 Messen1 ndern1 Testen1 letztenBefehlwiederholen1 Lesezeichen1 neuzeichnen1 GruppenLayersManagement1 Variable1 Funktionswerte1 Benutzerkoordinatensysteme1 Konstruieren3D1 GruppenLayers1 testen2"},
        {"Prot", "protedit protdru"},
        {"Messen1", "Punkt1 Strecke1 Flche1 NormalabstandPUNKTGERADE1 AbstandGeradeGerade1 AbstandPunktEbene1 WinkelzweierGeraden1 WinkelzweierEbenen1 WinkelGeradeEbene1"},
        {"ndern1", "Objektfarbe1 Seitenflchenfarbe1 Linienstrke1 Kantenmerkmal1 Streckenlnge1 ransparenzVrml1 Gruppe1"},
        {"Konstruieren3D1", "GeradexEbene1 GeradexKurve1 KurvexKurve1 EbenexKurve1 EbenexEbene1 trimmen1 abrunden1 ParallelezuGeraden1 ParalleleAbstand1 NormaleaufGerade1 Winkelsymmetralen2 Streckensymmetrale1 NormaleaufEbene1 Parallelebene1 ParallelebeneAbstand1 NormalebenedurchPaufGerade1 NormalebenedurchgeradeaufEbene1 Gemeinlot1 Symmetrieebene1 angente1 angenteausP1 angenteparallelg1 gemeinsameTangente1 Normale1 NormaleausP1 KreisStandard1 Kreisspezial1 ParabelP14 c2P12345 Parallelkurve1 Evolvente1 Parallelpolygon1"},
        {"KreisStandard1", "KreisP1P2P31 KreisP1P2t1 Kreist1t2P1 Kreist1t2t31"},
        {"Kreisspezial1", "KreisP1P2tangKurve1 Kreist1t2tangKurve2 KreistPtangKurve1 Kreis_tangPc1c2 Kreis_tangtc1c2 Kreis_tangc1c2c3"},
        {"GruppenLayers1", "neueGruppe1 Gruppeaktivieren1 Gruppeumbenennen1 ausblenden8 restlicheGruppenausblenden1 einblenden1 lschen8 wechseln1 speichern5 sperren entsperren FRarbendern1 Linienstrkendern5 ranm1"},
        {"H2D", "streck Quadr Recht Vieleck Polygon1 Krei Kreissegmenr1 Kreissektor1 Ell Parabel1 Hyperbel1 Ra"},
        {"H3D", "Wue Quad rechtPyr Prisma Pyramide Zyl Keg Kug Pxyz1 Kachsen extobjekt1 weiter"},
        {"extobjekt1", "neuesTextobjekt1 ausblenden1 ausblenden2 ndern2 alleeinblenden1"},
        {"weiter", "Keil1 Wrfelspezial1 regulrePolyeder1 Dcher1 Drehparaboloid1 Torus1 Raumkurven1 Drehflchen1 Flchenzfxy1 Flchenxxuvyyuvzzuv1 allgZylinderflchen1 allgKeg Schiebflchen1 Sch1 Rohrflchen1 konoidaleFlchen1 HPFlche1 RegelflcheTorse1 RegelflcheVerbindungstorse1 Freiformflchen1"},
        {"Haendern", "Skalxyz Schieben1 Drehen1 Verschrauben1 SpiegelnanEbene1 Bewegen1 Scherung1 Skalierenxy1 zentrischeStreckung1 Matrix331"},
        {"Hmodellieren", "Ver Dif Dur Fas all PolygonKurvesortierensubern1 PolygoneUmriss1 polygoneBereich1 PolygonEckeabrunden1 zerlegen1 zerlegenFlchen1 Kan Fla Flchenhinzufgen1 Net Bohrungen1 trennenebenerSchnitt1 trennenlngsKurve1"},
        {"Fas", "Kantefasen1 Eckefasen1 alleEckenfasen1"},
        {"Net", "Netz1 Klebelaschen1 Klebelaschenlschen1"},
        {"Bohrungen1", "prismBohrung1 regelmprismBohrung1 zylBohrung1"},
        {"Hansicht", "EInst Grund Auf Kreuz Axo1 GA AK GAK Seitenrisse1 FRONT Hor ZENT"},
        {"EInst", "normaleAxonometrie1 Frontalri1 Horizontalri1 allgemeineBlickrichtung2 Zentralri1"},
        {"Seitenrisse1", "SeitenrizuKante2 SeitenrinormalzuKante1 normalzuEbene1"},
        {"Hoptionen", "Draht verd ohne umr VerzeichnisfrtempreDateien1 VerzeichnisfrInformationsdateiKIVIFO1 Deutsch1 Englisch1 europischeDarstellung1 europischeRissanardnungDIN61 amerikanischeDarstellung1 erweiterterPunktfang1 BASISMODUL1 SymbolleisteKonstruieren1 konvertieren"},
        {"Hshow", "VRMLszeigen1 Verzeichnis1 starteShow1 starteabBildNr1 Diaspeichern1"},
        {"Info1", "Neuigkeiten1 Info2"},
        {"PopupText", "kopieren6 lschen1 alleTextobjektelschen1 ndern3 ausblenden3 alleausblenden1 alleeinblenden2 neuestextobjekt2 Gruppewechseln6 transformieren3"},
        {"transformieren3", "verschieben1 drehen3 verschrauben2 soiegelnanEbene2 bewegen2 N50 Matrix1"},
        {"Popupobj", "ObjektInfo1 PunktInfo2 StreckeInfo1 kopieren1 Seitenflchenkopieren1 lschen2 denRestausblenden2 alleObjekteeinblenden1 lschen3 Kantenmerkmalndern1 Farbendern1 Seitenflchenfarbendern2 Linienstrkendern1 ransparenzVRMLeinstellen1 speichern1 Gruppewechseln1 transformieren2 modellieren1"},
        {"transformieren2", "skalierenxyz2 verschieben2 drehen2 verschrauben3 soiegelnanEbene1 bewegen3 Scherung3 skalierenxy3 zentrischeStreckung3 Matrix2"},
        {"modellieren1", "alleFlchenentfernen2 alleEckenfasen3 Objektabwickeln2 Objektdurchbohren1 egelmprismatisch1 zylindrisch1 trennenebenerSchnitt2 trennenlngsKurve2 vereinigen1 Differenzmit1 Durchschnittmit1 zusammenfassenmit2 zerlegen2 zerlegenFlchen2"},
        {"popupstrecke", "info3 kopieren2 ausblenden4 aleObjekteeinblenden1 lschen4 FarbendernLngendern1 linienstrkendern4 Gruppewechseln5 Lngendern1 transformieren4 trennen1 trennenlngsKuve1 zusammenfassenmit1"},
        {"transformieren4", "verschieben3 verschieben4 drehen4 schrauben1 spiegelnanEbene2 bewegen4 zentrischeStreckung4 Matrix3x31"},
        {"popupnonvolobj", "ObjektInfo2 PunktInfo3 StreckenInfo1 kopieren3 Seitenfkchenkopieren1 ausblenden5 denRestausblenden3 allObjekteeinblenden1 lschen5 Kantenmerkmalndern2 Farbendern2 Seitenflchenfarbendern1 Linienstrkendern2 ransparenzVRMLeinstellen2 speichern2 Gruppewechseln2 transformieren5 modellieren2"},
        {"transformieren5", "skalierenxyz1 verschieben5 drehen5 verschrauben4 spiegelnanEbene3 bewegen5 Scherung4 skalierenxy4 zentrischeStreckung5 Matrix3x32"},
        {"modellieren2", "alleFlchenentfernen1 ObjektabwickelnNetz1 Klebelaschenhinzuggen1 Klebelaschenlschen3 trennenebenerSchnitt3 trennenlngsKurve3 zusammenfassenalleSchnittelementemit1 PolygonEckeabrunden2 zerlegen3 zerlegenFlchen3"},
        {"popuppolyobj", "ObjektInfo3 PunktInfo4 StreckenInfo2 kopieren4 ausblenden6 denRestausblenden4 alleObjekteeinblenden2 lschen6 Farbendern3 Linienstrkendern3 speichern4 Gruppewechseln4 transformieren6 modellieren3"},
        {"transformieren6", "skalierenxyz3 verschieben6 drehen6 verschrauben5 spiegelnanEbene4 bewegen6 Scherung5 skalierenxy5 zentrischeStreckung6 Matrix3x33"},
        {"modellieren3", "PolygonKurvesubernsortieren1 trennenebenerSchnitt4 trennenlngsKurve4 zusammenfassenalleSchnittelementemit2 PolygonEckeabrunden3 zerlegen4"},
        {"Popuppunkt", "PunktInfo1 neuerPunkt1 kopieren5 ausblenden7 allePunkteausblenden1 lschen7 allePPunktelschen1 Farbendern4 Gruppewechseln3 transformieren7"},
        {"transformieren7", "skalierenxyz4 verschieben7 drehen7 verschrauben6 spiegelnanEbene5 bewegen7 zentrischeStreckung7 Matrix3"},
    };
    // Remembers which menus were compared, so that the loop below can catch the reverse case, a
    // menu in the table for which no list stands here. A submenu needs both: Exp is an item in the
    // list of Hdatei and has a list of its own.
    std::set<std::string_view> listed;
    for (const auto& [menu, items] : menus) {
        SCOPED_TRACE(std::string(menu));
        // Whole vectors are compared, so a missing, an extra and a swapped item all fail; the
        // trace above names the menu concerned.
        EXPECT_EQ(NamedEntries(menu), Words(items));
        listed.insert(menu);
    }
    // Every menu of the table is one of the lists.
    for (const CommandRow& row : CommandRows()) {
        if (row.kind == EntryKind::Menu) {
            EXPECT_TRUE(listed.count(row.id)) << row.id;
        }
    }
}

// The path of positions, separators counted, from the menu bar down to the entry.
std::string PositionPath(std::string_view id) {
    // Climbs from the entry to the menu bar and puts the position of each menu in front: U3D1 is
    // entry 7 of Exp, Exp entry 11 of Hdatei and Hdatei entry 0 of the bar, which gives 0.11.7.
    // The climb stops at a row whose parent is MainMenuBar. Below a pop-up menu it reaches an
    // empty parent instead, for which FindCommand() gives null, so such a path begins with a
    // question mark.
    const CommandRow* row = FindCommand(id);
    if (!row) return "?";
    const std::vector<const CommandRow*> siblings = ChildrenOf(row->parent);
    // The search compares addresses, so ChildrenOf() and FindCommand() must point to the same rows
    // and not to copies. A row missing among its siblings would get the position one past the
    // last.
    size_t position = 0;
    while (position < siblings.size() && siblings[position] != row) ++position;
    const std::string here = std::to_string(position);
    return row->parent == MainMenuBar ? here : PositionPath(row->parent) + "." + here;
}

// A position counts the separators and the items that NamedEntries() drops. ProtSpei is the third
// name in Hdatei, index 2, but stands at 0.3, because one entry without a place in the name list
// comes before it. Adding or removing any row shifts the later siblings and, if one of them is a
// submenu, the paths of everything below it.
TEST(CommandTable, EntriesStandAtThePositionsTheMenuStateAddresses) {
    const std::pair<std::string_view, std::string_view> positions[] = {
        {"ProtSpei", "0.3"}, {"Objektspeichernunter1", "0.5"}, {"Druck", "0.8"}, {"Bilddrucken1", "0.9"},
        {"Exp", "0.11"}, {"U3D1", "0.11.7"}, {"zurck1", "1.0"}, {"nachvor1", "1.1"}, {"protdru", "1.2.2"},
        {"Kop", "1.4"}, {"Seitrenflchenduplizieren1", "1.5"}, {"allePUNKTObektelschen1", "1.7"}, {"aus", "1.9"},
        {"allePUNKTObjekteausblenden1", "1.11"}, {"ein", "1.12"}, {"Messen1", "1.15"},
        {"Seitenflchenfarbe1", "1.16.1"}, {"Kantenmerkmal1", "1.16.3"}, {"Gruppe1", "1.16.6"},
        {"Testen1", "1.17"}, {"Lesezeichen1", "1.19"}, {"neuzeichnen1", "1.20"}, {"Funktionswerte1", "1.24"},
        {"Benutzerkoordinatensysteme1", "1.25"}, {"Konstruieren3D1", "1.27"}, {"Gruppeaktivieren1", "1.28.1"},
        {"sperren", "1.28.9"}, {"ranm1", "1.28.13"}, {"testen2", "1.29"}, {"Polygon1", "2.4"},
        {"extobjekt1", "3.13"}, {"alleeinblenden1", "3.13.4"}, {"Drehparaboloid1", "3.15.4"},
        {"Raumkurven1", "3.15.7"}, {"Freiformflchen1", "3.15.20"}, {"Verschrauben1", "4.3"}, {"Bewegen1", "4.5"},
        {"Scherung1", "4.7"}, {"Matrix331", "4.11"}, {"Dur", "5.2"}, {"Fas", "5.4"}, {"all", "5.6"},
        {"PolygonEckeabrunden1", "5.10"}, {"zerlegenFlchen1", "5.12"}, {"Kan", "5.14"},
        {"Flchenhinzufgen1", "5.16"}, {"Net", "5.18"}, {"Klebelaschenlschen1", "5.18.2"}, {"Bohrungen1", "5.20"},
        {"trennenlngsKurve1", "5.22"}, {"Grund", "6.2"}, {"Kreuz", "6.4"}, {"Axo1", "6.6"}, {"GAK", "6.10"},
        {"FRONT", "6.14"}, {"ZENT", "6.16"}, {"Draht", "7.0"}, {"umr", "7.3"}, {"VerzeichnisfrtempreDateien1", "7.5"},
        {"Deutsch1", "7.8"}, {"Englisch1", "7.9"}, {"amerikanischeDarstellung1", "7.12"},
        {"erweiterterPunktfang1", "7.13"}, {"BASISMODUL1", "7.15"}, {"Diaspeichern1", "8.6"},
    };
    for (const auto& [id, path] : positions) EXPECT_EQ(PositionPath(id), path) << id;
}

// The positions in the menu that the basic module hides.
std::set<size_t> BasicHidden(std::string_view menu) {
    // Gathers positions and not ids, since a separator has no id but can carry the flag too. It
    // looks at direct children alone: a submenu with hidden items does not count as hidden itself.
    std::set<size_t> hidden;
    const std::vector<const CommandRow*> entries = ChildrenOf(menu);
    for (size_t i = 0; i < entries.size(); ++i)
        if (entries[i]->basicHidden) hidden.insert(i);
    return hidden;
}

// Both ends belong to the range: Range(29, 29) is {29}, and a first above last gives the empty
// set.
std::set<size_t> Range(size_t first, size_t last) {
    std::set<size_t> range;
    for (size_t i = first; i <= last; ++i) range.insert(i);
    return range;
}

TEST(CommandTable, TheBasicModuleHidesTheAdvancedEntries) {
    // By the paths of the position test, 24 is Funktionswerte1 and 28 is GruppenLayers1. Position
    // 26 lies between Benutzerkoordinatensysteme1 at 25 and Konstruieren3D1 at 27, which are
    // neighbours in the name list, so the entry hidden there is one that the name list leaves out.
    EXPECT_EQ(BasicHidden("Hbearbeiten"), (std::set<size_t>{22, 23, 24, 26, 28}));
    EXPECT_EQ(BasicHidden("ndern1"), (std::set<size_t>{6}));
    // The runs hide 8 + 7 + 4 + 1 + 8 = 28 of the 39 positions; 8 to 12, 20, 25 to 28 and 30 stay.
    // Konstruieren3D1 itself, at 27 in Hbearbeiten, is not in the set above and so stays visible.
    std::set<size_t> construction = Range(0, 7);
    for (const auto& part : {Range(13, 19), Range(21, 24), Range(29, 29), Range(31, 38)})
        construction.insert(part.begin(), part.end());
    EXPECT_EQ(BasicHidden("Konstruieren3D1"), construction);
    // Fixes the length as well, so that the last run, which ends at 38, reaches exactly to the end
    // of the menu.
    EXPECT_EQ(ChildrenOf("Konstruieren3D1").size(), 39u);
    std::set<size_t> further = {4, 7, 9, 10};
    // Moves the second run into the set, which then holds 4, 7, 9, 10 and 14 to 20, eleven
    // positions. The last one is Freiformflchen1, at 3.15.20.
    further.merge(Range(14, 20));
    EXPECT_EQ(BasicHidden("weiter"), further);
    EXPECT_EQ(BasicHidden("Haendern"), (std::set<size_t>{3, 5, 7, 10, 11}));
    // Nothing may be hidden directly in these menus. H3D passes although its submenu weiter hides
    // eleven entries, because the flag sits on those entries and not on weiter.
    for (std::string_view menu : {"Hdatei", "H2D", "H3D", "Hmodellieren", "Hansicht", "Hoptionen", "Popupobj"})
        EXPECT_TRUE(BasicHidden(menu).empty()) << menu;
}

TEST(CommandTable, RowsHaveUniqueIdsKnownParentsAndBothLanguages) {
    std::set<std::string_view> ids;
    // The menu bar is put in by hand; the other menus join at the end of the loop when their own
    // row passes. A row is checked against the menus seen so far, so a menu has to stand before
    // its items in the table.
    std::set<std::string_view> menus = {MainMenuBar};
    int popupRoots = 0;
    for (const CommandRow& row : CommandRows()) {
        SCOPED_TRACE(std::string(row.id));
        // Separators all share the empty id, so uniqueness, lookup and captions do not apply to
        // them; their parent must still be a menu already seen.
        if (row.kind == EntryKind::Separator) {
            EXPECT_TRUE(row.id.empty());
            EXPECT_TRUE(menus.count(row.parent));
            continue;
        }
        EXPECT_TRUE(ids.insert(row.id).second) << "twice";
        // Compares addresses: the lookup has to return the row of the table itself. PositionPath()
        // depends on this when it searches for the row among its siblings.
        EXPECT_EQ(FindCommand(row.id), &row);
        if (row.parent.empty()) {  // a pop-up menu shows no caption of its own
            ++popupRoots;
            EXPECT_EQ(row.kind, EntryKind::Menu);
        } else {
            EXPECT_TRUE(menus.count(row.parent)) << "parent " << row.parent << " comes later or never";
            EXPECT_FALSE(row.german.empty());
            EXPECT_FALSE(row.english.empty());
            // Looks for the bytes of each letter anywhere in the English caption, which catches a
            // German text put into the wrong column as soon as it has an umlaut or an ß.
            for (std::string_view german : {"ä", "ö", "ü", "Ä", "Ö", "Ü", "ß"})
                EXPECT_EQ(row.english.find(german), std::string_view::npos) << row.english;
        }
        if (row.kind == EntryKind::Menu) menus.insert(row.id);
    }
    // The six are the menus that have a list in the first test but are no item of another list:
    // PopupText, Popupobj, popupstrecke, popupnonvolobj, popuppolyobj and Popuppunkt.
    EXPECT_EQ(popupRoots, 6);
    // The empty id must find nothing although every separator carries it. PositionPath() relies on
    // that to end its climb at a pop-up menu.
    EXPECT_EQ(FindCommand(""), nullptr);
    EXPECT_EQ(FindCommand("keinSolches"), nullptr);
}

TEST(CommandTable, QuotedCaptionsStandByteForByte) {
    // The ampersand stands before the letter that serves as the access key, so its place belongs
    // to the text and may differ between the languages: &VRMLs,Dias in German, V&RMLs,Dias in
    // English.
    struct Quoted {
        std::string_view id;
        const char* german;
        const char* english;  // nullptr where only the German text is fixed
    };
    const Quoted quoted[] = {
        {"Hdatei", "&Datei", "&File"},
        {"Hbearbeiten", "&Bearbeiten", "&Edit"},
        {"H2D", "&2D-Objekte", "&2D-Primitives"},
        {"H3D", "&3D-Objekte", "&3D-Primitives"},
        {"Haendern", "&Transformieren", "&Transform"},
        {"Hmodellieren", "&Modellieren", "&Modelling"},
        {"Hansicht", "&Ansicht", "&Views"},
        {"Hoptionen", "&Optionen", "&Options"},
        {"Hshow", "&VRMLs,Dias", "V&RMLs,Dias"},
        {"Info1", "&Hilfe", "&Help"},
        {"Deutsch1", "&Deutsch", "&German"},
        {"Englisch1", "&Englisch", "&English"},
        {"Neuigkeiten1", "über &KIV", "about &KIV"},
        {"konvertieren", "konve&rtieren *.pro,*.dat,*.txt -> *.kvp", "con&vert *.pro,*.dat,*.txt -> *.kvp"},
        {"VerzeichnisfrInformationsdateiKIVIFO1", "Verzeichnis für H&ilfeordner \\Kivhtml...",
         "Directory for helps &in folder \\Kivhtml..."},
        {"VRMLszeigen1", "V&RMLs öffnen", "&open VRMLs"},
        {"Verzeichnis1", "&Verzeichnis", "&Directory"},
        {"starteShow1", "&starte Dia-Shau", "&start dia show"},
        {"starteabBildNr1", "starte ab Dia &Nr...", "start with dia &Nr..."},
        {"Diaspeichern1", "&Bild speichern (Dia)", "sa&ve drawing (dia)"},
        {"Lesezeichen1", "&Lesezeichen", "Boo&kmarks"},
        {"skalierenxyz4", "skalieren (x,y,z)", "scale (x,y,z)"},
        {"verschieben7", "verschieben", "translation"},
        {"drehen7", "drehen", "rotate about an axis"},
        {"verschrauben6", "verschrauben", "helical motion"},
        {"spiegelnanEbene5", "spiegeln an Ebene", "symmetry at a plane"},
        {"bewegen7", "bewegen", "move,align"},
        {"zentrischeStreckung7", "zentrische Streckung", "scaling about a centre"},
        {"Matrix3", "Matrix (3x3)", "matrix (3x3)"},
        {"Parallelebene1", "Parallelebene zu E&bene", nullptr},
        {"testen2", "testen", nullptr},
        {"Objektfarbe1", "&Objektfarbe", nullptr},
        {"Objloeschen", "Objekt(e)  l&öschen", nullptr},  // two blanks, as designed
        {"erweiterterPunktfang1", "er&weiterter Punktfang", nullptr},
        {"Kreis_tangc1c2c3", "Kreis_tang. Kurve1,Kurve2,Kurve&3", nullptr},
        {"Fas", "&Fasen, abrunden", nullptr},
        {"GruppenLayers1", "Gruppe&n (Layers) Aktionen", nullptr},
        {"Draht", "Dr&ahtmodell Ansicht", nullptr},
        {"U3D1", "&U3D Universal 3D", "&U3D Universal 3D"},
    };
    for (const Quoted& q : quoted) {
        SCOPED_TRACE(std::string(q.id));
        const CommandRow* row = FindCommand(q.id);
        // Ends the whole test at an unknown id, because the row is dereferenced next; the captions
        // after it then stay unchecked.
        ASSERT_NE(row, nullptr);
        // Language 1 is German and 0 is English, the same numbers that the metafile test below
        // runs through.
        EXPECT_EQ(CommandCaption(*row, 1), q.german);
        if (q.english) {
            EXPECT_EQ(CommandCaption(*row, 0), q.english);
        }
    }
}

// The third argument picks the kind named in the caption, true for EMF and false for WMF, whatever
// the language. The id keeps WMF in its name in both cases.
TEST(CommandTable, TheMetafileItemNamesTheKindInBothLanguages) {
    const CommandRow* row = FindCommand("MetafileWMF1");
    ASSERT_NE(row, nullptr);
    for (int32_t language : {0, 1}) {
        EXPECT_EQ(CommandCaption(*row, language, true), "Meta&file (EMF)");
        EXPECT_EQ(CommandCaption(*row, language, false), "Meta&file (WMF)");
    }
}

// Comparing the whole set also catches a third row that gets the flag by accident. Both rows still
// take up their positions, 1.29 and 7.5, so removing one instead of flagging it would shift the
// entries behind it.
TEST(CommandTable, TheTestItemAndTheTemporaryFolderAreNeverShown) {
    std::set<std::string_view> neverShown;
    for (const CommandRow& row : CommandRows())
        if (row.neverShown) neverShown.insert(row.id);
    EXPECT_EQ(neverShown, (std::set<std::string_view>{"testen2", "VerzeichnisfrtempreDateien1"}));
}

}  // namespace
}  // namespace kiv
