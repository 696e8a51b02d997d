/*
 * Checks the table of menu commands against fixed expectations: which entries each menu holds and
 * in what order, at which position each stands, what the basic module hides, and how the captions
 * read in German and English. The helpers turn the rows of a menu, as ChildrenOf returns them,
 * into something easy to compare, such as a list of names, a path of positions or a set of hidden
 * positions. Names are compared without separators, positions with them, so moving a separator
 * leaves the first test alone and upsets the position tests. One test walks all rows and holds the
 * table's own rules, on which the lookups by id and by name rest.
 */
#include "menus/command_table.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace kiv {
namespace {

// Splits at white space, and several blanks in a row give no empty word. The long lists below are
// joined from string literals, so each piece but the last has to end in a blank; without it two
// names would melt into one.
std::vector<std::string> Words(std::string_view text) {
    std::istringstream in{std::string(text)};
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

// The named entries of a menu in order; the items that keep their designed
// text in both languages are left out, as the language tables leave them out.
std::vector<std::string> NamedEntries(CommandId parent) {
    // These seven ids are skipped by name only. They still take up a position, as ExportU3d at
    // 0.11.7 shows further down.
    static const std::set<CommandId> designedOnly = {
        CommandId::ExportJpeg, CommandId::ExportBitmap, CommandId::ExportPng, CommandId::ExportDxf,
        CommandId::ExportVrml, CommandId::ExportU3d,    CommandId::Flyouts};
    std::vector<std::string> names;
    // The order of ChildrenOf is kept, since the test compares the whole sequence and not just the
    // set of names.
    for (const CommandRow* row : ChildrenOf(parent))
        if (row->kind != EntryKind::Separator && !designedOnly.count(row->id)) names.emplace_back(row->name);
    return names;
}

// A missing, added, renamed or moved entry makes the comparison fail for its menu. The spellings
// are part of the names and are compared letter by letter, so names such as ransparenzVrml1 or
// lschen8 have to stand here just as they stand in the table.
TEST(CommandTable, EveryMenuHoldsTheItemsOfTheLanguageTablesInTheirOrder) {
    // The menu bar itself is the first list, and its entries are the main menus. A submenu appears
    // twice: by its name among the entries of its parent, and with a list of its own.
    const std::pair<CommandId, std::string_view> menus[] = {
        {MainMenuBar, "Hdatei Hbearbeiten H2D H3D Haendern Hmodellieren Hansicht Hoptionen Hshow Info1"},
        {CommandId::FileMenu,
         "Neu1 oeff ProtSpei Projektspeichernunter1 Objektspeichernunter1 Druckereinrichtung1 Druck Bilddrucken1 Exp "
         "Ende1"},
        {CommandId::ExportMenu, "MetafileWMF1 StandardTriangulationLanguageSTL1 WindowsMetafileZwischenablage1"},
        {CommandId::EditMenu,
         "zurck1 nachvor1 Prot Kop Seitrenflchenduplizieren1 Objloeschen allePUNKTObektelschen1 aus denRestausblenden1 "
         "allePUNKTObjekteausblenden1 ein Schattieren1 Objektinformationen1 Messen1 ndern1 Testen1 "
         "letztenBefehlwiederholen1 Lesezeichen1 neuzeichnen1 GruppenLayersManagement1 Variable1 Funktionswerte1 "
         "Benutzerkoordinatensysteme1 Konstruieren3D1 GruppenLayers1 testen2"},
        {CommandId::ProtocolMenu, "protedit protdru"},
        {CommandId::MeasureMenu,
         "Punkt1 Strecke1 Flche1 NormalabstandPUNKTGERADE1 AbstandGeradeGerade1 AbstandPunktEbene1 "
         "WinkelzweierGeraden1 WinkelzweierEbenen1 WinkelGeradeEbene1"},
        {CommandId::ChangeMenu,
         "Objektfarbe1 Seitenflchenfarbe1 Linienstrke1 Kantenmerkmal1 Streckenlnge1 ransparenzVrml1 Gruppe1"},
        {CommandId::ConstructMenu,
         "GeradexEbene1 GeradexKurve1 KurvexKurve1 EbenexKurve1 EbenexEbene1 trimmen1 abrunden1 ParallelezuGeraden1 "
         "ParalleleAbstand1 NormaleaufGerade1 Winkelsymmetralen2 Streckensymmetrale1 NormaleaufEbene1 Parallelebene1 "
         "ParallelebeneAbstand1 NormalebenedurchPaufGerade1 NormalebenedurchgeradeaufEbene1 Gemeinlot1 Symmetrieebene1 "
         "angente1 angenteausP1 angenteparallelg1 gemeinsameTangente1 Normale1 NormaleausP1 KreisStandard1 "
         "Kreisspezial1 ParabelP14 c2P12345 Parallelkurve1 Evolvente1 Parallelpolygon1"},
        {CommandId::StandardCirclesMenu, "KreisP1P2P31 KreisP1P2t1 Kreist1t2P1 Kreist1t2t31"},
        {CommandId::SpecialCirclesMenu,
         "KreisP1P2tangKurve1 Kreist1t2tangKurve2 KreistPtangKurve1 Kreis_tangPc1c2 Kreis_tangtc1c2 Kreis_tangc1c2c3"},
        {CommandId::LayerActionsMenu,
         "neueGruppe1 Gruppeaktivieren1 Gruppeumbenennen1 ausblenden8 restlicheGruppenausblenden1 einblenden1 lschen8 "
         "wechseln1 speichern5 sperren entsperren FRarbendern1 Linienstrkendern5 ranm1"},
        {CommandId::Objects2DMenu,
         "streck Quadr Recht Vieleck Polygon1 Krei Kreissegmenr1 Kreissektor1 Ell Parabel1 Hyperbel1 Ra"},
        {CommandId::Objects3DMenu, "Wue Quad rechtPyr Prisma Pyramide Zyl Keg Kug Pxyz1 Kachsen extobjekt1 weiter"},
        {CommandId::TextObjectMenu, "neuesTextobjekt1 ausblenden1 ausblenden2 ndern2 alleeinblenden1"},
        {CommandId::OtherObjectsMenu,
         "Keil1 Wrfelspezial1 regulrePolyeder1 Dcher1 Drehparaboloid1 Torus1 Raumkurven1 Drehflchen1 Flchenzfxy1 "
         "Flchenxxuvyyuvzzuv1 allgZylinderflchen1 allgKeg Schiebflchen1 Sch1 Rohrflchen1 konoidaleFlchen1 HPFlche1 "
         "RegelflcheTorse1 RegelflcheVerbindungstorse1 Freiformflchen1"},
        {CommandId::TransformMenu,
         "Skalxyz Schieben1 Drehen1 Verschrauben1 SpiegelnanEbene1 Bewegen1 Scherung1 Skalierenxy1 "
         "zentrischeStreckung1 Matrix331"},
        {CommandId::ModellingMenu,
         "Ver Dif Dur Fas all PolygonKurvesortierensubern1 PolygoneUmriss1 polygoneBereich1 PolygonEckeabrunden1 "
         "zerlegen1 zerlegenFlchen1 Kan Fla Flchenhinzufgen1 Net Bohrungen1 trennenebenerSchnitt1 trennenlngsKurve1"},
        {CommandId::ChamferMenu, "Kantefasen1 Eckefasen1 alleEckenfasen1"},
        {CommandId::NetMenu, "Netz1 Klebelaschen1 Klebelaschenlschen1"},
        {CommandId::BoresMenu, "prismBohrung1 regelmprismBohrung1 zylBohrung1"},
        {CommandId::ViewMenu, "EInst Grund Auf Kreuz Axo1 GA AK GAK Seitenrisse1 FRONT Hor ZENT"},
        {CommandId::ViewSettingsMenu,
         "normaleAxonometrie1 Frontalri1 Horizontalri1 allgemeineBlickrichtung2 Zentralri1"},
        {CommandId::AuxiliaryViewsMenu, "SeitenrizuKante2 SeitenrinormalzuKante1 normalzuEbene1"},
        {CommandId::OptionsMenu,
         "Draht verd ohne umr VerzeichnisfrtempreDateien1 VerzeichnisfrInformationsdateiKIVIFO1 Deutsch1 Englisch1 "
         "europischeDarstellung1 europischeRissanardnungDIN61 amerikanischeDarstellung1 erweiterterPunktfang1 "
         "BASISMODUL1 SymbolleisteKonstruieren1 konvertieren"},
        {CommandId::VrmlAndSlidesMenu, "VRMLszeigen1 Verzeichnis1 starteShow1 starteabBildNr1 Diaspeichern1"},
        {CommandId::HelpMenu, "Neuigkeiten1 Info2"},
        {CommandId::TextPopup,
         "kopieren6 lschen1 alleTextobjektelschen1 ndern3 ausblenden3 alleausblenden1 alleeinblenden2 neuestextobjekt2 "
         "Gruppewechseln6 transformieren3"},
        {CommandId::TextPopupTransformMenu, "verschieben1 drehen3 verschrauben2 soiegelnanEbene2 bewegen2 N50 Matrix1"},
        {CommandId::SolidPopup,
         "ObjektInfo1 PunktInfo2 StreckeInfo1 kopieren1 Seitenflchenkopieren1 lschen2 denRestausblenden2 "
         "alleObjekteeinblenden1 lschen3 Kantenmerkmalndern1 Farbendern1 Seitenflchenfarbendern2 Linienstrkendern1 "
         "ransparenzVRMLeinstellen1 speichern1 Gruppewechseln1 transformieren2 modellieren1"},
        {CommandId::SolidPopupTransformMenu,
         "skalierenxyz2 verschieben2 drehen2 verschrauben3 soiegelnanEbene1 bewegen3 Scherung3 skalierenxy3 "
         "zentrischeStreckung3 Matrix2"},
        {CommandId::SolidPopupModellingMenu,
         "alleFlchenentfernen2 alleEckenfasen3 Objektabwickeln2 Objektdurchbohren1 egelmprismatisch1 zylindrisch1 "
         "trennenebenerSchnitt2 trennenlngsKurve2 vereinigen1 Differenzmit1 Durchschnittmit1 zusammenfassenmit2 "
         "zerlegen2 zerlegenFlchen2"},
        {CommandId::SegmentPopup,
         "info3 kopieren2 ausblenden4 aleObjekteeinblenden1 lschen4 FarbendernLngendern1 linienstrkendern4 "
         "Gruppewechseln5 Lngendern1 transformieren4 trennen1 trennenlngsKuve1 zusammenfassenmit1"},
        {CommandId::SegmentPopupTransformMenu,
         "verschieben3 verschieben4 drehen4 schrauben1 spiegelnanEbene2 bewegen4 zentrischeStreckung4 Matrix3x31"},
        {CommandId::FacedObjectPopup,
         "ObjektInfo2 PunktInfo3 StreckenInfo1 kopieren3 Seitenfkchenkopieren1 ausblenden5 denRestausblenden3 "
         "allObjekteeinblenden1 lschen5 Kantenmerkmalndern2 Farbendern2 Seitenflchenfarbendern1 Linienstrkendern2 "
         "ransparenzVRMLeinstellen2 speichern2 Gruppewechseln2 transformieren5 modellieren2"},
        {CommandId::FacedObjectPopupTransformMenu,
         "skalierenxyz1 verschieben5 drehen5 verschrauben4 spiegelnanEbene3 bewegen5 Scherung4 skalierenxy4 "
         "zentrischeStreckung5 Matrix3x32"},
        {CommandId::FacedObjectPopupModellingMenu,
         "alleFlchenentfernen1 ObjektabwickelnNetz1 Klebelaschenhinzuggen1 Klebelaschenlschen3 trennenebenerSchnitt3 "
         "trennenlngsKurve3 zusammenfassenalleSchnittelementemit1 PolygonEckeabrunden2 zerlegen3 zerlegenFlchen3"},
        {CommandId::PolylinePopup,
         "ObjektInfo3 PunktInfo4 StreckenInfo2 kopieren4 ausblenden6 denRestausblenden4 alleObjekteeinblenden2 lschen6 "
         "Farbendern3 Linienstrkendern3 speichern4 Gruppewechseln4 transformieren6 modellieren3"},
        {CommandId::PolylinePopupTransformMenu,
         "skalierenxyz3 verschieben6 drehen6 verschrauben5 spiegelnanEbene4 bewegen6 Scherung5 skalierenxy5 "
         "zentrischeStreckung6 Matrix3x33"},
        {CommandId::PolylinePopupModellingMenu,
         "PolygonKurvesubernsortieren1 trennenebenerSchnitt4 trennenlngsKurve4 zusammenfassenalleSchnittelementemit2 "
         "PolygonEckeabrunden3 zerlegen4"},
        {CommandId::PointPopup,
         "PunktInfo1 neuerPunkt1 kopieren5 ausblenden7 allePunkteausblenden1 lschen7 allePPunktelschen1 Farbendern4 "
         "Gruppewechseln3 transformieren7"},
        {CommandId::PointPopupTransformMenu,
         "skalierenxyz4 verschieben7 drehen7 verschrauben6 spiegelnanEbene5 bewegen7 zentrischeStreckung7 Matrix3"},
    };
    std::set<CommandId> listed;
    for (const auto& [menu, items] : menus) {
        SCOPED_TRACE(menu);
        EXPECT_EQ(NamedEntries(menu), Words(items));
        // Remembered for the loop below, which looks for menus that have no list here.
        listed.insert(menu);
    }
    // Every menu of the table is one of the lists.
    for (const CommandRow& row : CommandRows()) {
        // The first loop sees only the menus listed above. This one goes the other way, from the
        // table to the lists, so that a menu added to the table without a list is reported instead
        // of going unchecked.
        if (row.kind == EntryKind::Menu) {
            EXPECT_TRUE(listed.count(row.id)) << row.id;
        }
    }
}

// The path of positions, separators counted, from the menu bar down to the entry.
std::string PositionPath(CommandId id) {
    // Unknown ids give a question mark. This also ends the recursion for entries of a pop-up menu:
    // the root's parent is None, which no lookup finds, so their path starts with "?" instead of
    // running on.
    const CommandRow* row = FindCommand(id);
    if (!row) return "?";
    // The row is looked for by address, which works because FindCommand and ChildrenOf both point
    // at the rows of the one table.
    const std::vector<const CommandRow*> siblings = ChildrenOf(row->parent);
    size_t position = 0;
    while (position < siblings.size() && siblings[position] != row) ++position;
    const std::string here = std::to_string(position);
    // The path is put together from the bar downwards: for ChangeFaceColour the own position 1 is
    // appended to the path of its menu, which is 16 in the edit menu, which is 1 in the bar,
    // giving 1.16.1.
    return row->parent == MainMenuBar ? here : PositionPath(row->parent) + "." + here;
}

// Pins single entries by number. An entry or a separator put in front of one of them shifts it,
// and the path printed on failure shows by how much.
TEST(CommandTable, EntriesStandAtThePositionsTheMenuStateAddresses) {
    // Only a selection: many of the entries stand late in their menu or right after a gap in the
    // numbers, so they also notice a change further up in the same menu.
    const std::pair<CommandId, std::string_view> positions[] = {
        {CommandId::SaveProject, "0.3"},
        {CommandId::SaveObjectAs, "0.5"},
        {CommandId::PrintDrawing, "0.8"},
        {CommandId::PrintAsPicture, "0.9"},
        {CommandId::ExportMenu, "0.11"},
        {CommandId::ExportU3d, "0.11.7"},
        {CommandId::Undo, "1.0"},
        {CommandId::Redo, "1.1"},
        {CommandId::PrintProtocol, "1.2.2"},
        {CommandId::DuplicateObjects, "1.4"},
        {CommandId::DuplicateFaces, "1.5"},
        {CommandId::DeleteAllPoints, "1.7"},
        {CommandId::FadeOutObjects, "1.9"},
        {CommandId::FadeOutAllPoints, "1.11"},
        {CommandId::FadeInAllObjects, "1.12"},
        {CommandId::MeasureMenu, "1.15"},
        {CommandId::ChangeFaceColour, "1.16.1"},
        {CommandId::ChangeEdgeCharacteristic, "1.16.3"},
        {CommandId::ChangeLayer, "1.16.6"},
        {CommandId::BackToTheBeginning, "1.17"},
        {CommandId::Bookmarks, "1.19"},
        {CommandId::Redraw, "1.20"},
        {CommandId::FunctionValues, "1.24"},
        {CommandId::UserCoordinateSystems, "1.25"},
        {CommandId::ConstructMenu, "1.27"},
        {CommandId::ActivateLayer, "1.28.1"},
        {CommandId::LockLayer, "1.28.9"},
        {CommandId::SetLayerTransparency, "1.28.13"},
        {CommandId::Test, "1.29"},
        {CommandId::PolygonSpline, "2.4"},
        {CommandId::TextObjectMenu, "3.13"},
        {CommandId::FadeInAllTextObjects, "3.13.4"},
        {CommandId::ParaboloidOfRevolution, "3.15.4"},
        {CommandId::SpaceCurves, "3.15.7"},
        {CommandId::FreeFormSurfaces, "3.15.20"},
        {CommandId::HelicalMotion, "4.3"},
        {CommandId::MoveAndAlign, "4.5"},
        {CommandId::Shear, "4.7"},
        {CommandId::MatrixTransform, "4.11"},
        {CommandId::Intersection, "5.2"},
        {CommandId::ChamferMenu, "5.4"},
        {CommandId::CombineAllIntersections, "5.6"},
        {CommandId::RoundPolygonCorners, "5.10"},
        {CommandId::DecomposeIntoFaces, "5.12"},
        {CommandId::RemoveEdges, "5.14"},
        {CommandId::AddFaces, "5.16"},
        {CommandId::NetMenu, "5.18"},
        {CommandId::DeleteGlueTabs, "5.18.2"},
        {CommandId::BoresMenu, "5.20"},
        {CommandId::CutAlongCurve, "5.22"},
        {CommandId::TopView, "6.2"},
        {CommandId::SideView, "6.4"},
        {CommandId::Axonometry, "6.6"},
        {CommandId::TopFrontAndSideView, "6.10"},
        {CommandId::ObliqueProjection, "6.14"},
        {CommandId::Perspective, "6.16"},
        {CommandId::WireframeView, "7.0"},
        {CommandId::OutlineOnly, "7.3"},
        {CommandId::TemporaryFilesFolder, "7.5"},
        {CommandId::German, "7.8"},
        {CommandId::English, "7.9"},
        {CommandId::AmericanArrangement, "7.12"},
        {CommandId::ExtendedSnap, "7.13"},
        {CommandId::BasicModule, "7.15"},
        {CommandId::SaveSlide, "8.6"},
    };
    // The id is added to the message because the two paths alone don't say which entry has moved.
    for (const auto& [id, path] : positions) EXPECT_EQ(PositionPath(id), path) << id;
}

// The positions in the menu that the basic module hides.
std::set<size_t> BasicHidden(CommandId menu) {
    std::set<size_t> hidden;
    const std::vector<const CommandRow*> entries = ChildrenOf(menu);
    // The index runs over all children, separators included, so these numbers agree with the last
    // part of the paths in the position test.
    for (size_t i = 0; i < entries.size(); ++i)
        if (entries[i]->basicHidden) hidden.insert(i);
    return hidden;
}

// Both ends belong to the range: Range(29, 29) holds one position, and a last below the first
// gives an empty set.
std::set<size_t> Range(size_t first, size_t last) {
    std::set<size_t> range;
    for (size_t i = first; i <= last; ++i) range.insert(i);
    return range;
}

// Whole sets are compared, so an entry hidden too many fails as surely as one too few. The numbers
// can be read with the help of the position test: 24 in the edit menu is FunctionValues, 6 in the
// change menu is ChangeLayer.
TEST(CommandTable, TheBasicModuleHidesTheAdvancedEntries) {
    EXPECT_EQ(BasicHidden(CommandId::EditMenu), (std::set<size_t>{22, 23, 24, 26, 28}));
    EXPECT_EQ(BasicHidden(CommandId::ChangeMenu), (std::set<size_t>{6}));
    // The hidden positions come in blocks: 0 to 7, 13 to 19, 21 to 24, 29 and 31 to 38. That makes
    // 28 of the 39 positions and leaves 11 in view.
    std::set<size_t> construction = Range(0, 7);
    for (const auto& part : {Range(13, 19), Range(21, 24), Range(29, 29), Range(31, 38)})
        construction.insert(part.begin(), part.end());
    EXPECT_EQ(BasicHidden(CommandId::ConstructMenu), construction);
    // Fixes the size as well, so that 38 is the last position. A visible entry added at the end
    // wouldn't change the set of hidden ones and would otherwise go unnoticed.
    EXPECT_EQ(ChildrenOf(CommandId::ConstructMenu).size(), 39u);
    std::set<size_t> further = {4, 7, 9, 10};
    // Merge moves the positions 14 to 20 into the four single ones, eleven in all; among them are
    // ParaboloidOfRevolution at 4, SpaceCurves at 7 and FreeFormSurfaces at 20.
    further.merge(Range(14, 20));
    EXPECT_EQ(BasicHidden(CommandId::OtherObjectsMenu), further);
    EXPECT_EQ(BasicHidden(CommandId::TransformMenu), (std::set<size_t>{3, 5, 7, 10, 11}));
    // Seven menus in which the basic module hides nothing. An entry flagged there later has to be
    // moved to an expectation of its own above.
    for (CommandId menu :
         {CommandId::FileMenu, CommandId::Objects2DMenu, CommandId::Objects3DMenu, CommandId::ModellingMenu,
          CommandId::ViewMenu, CommandId::OptionsMenu, CommandId::SolidPopup})
        EXPECT_TRUE(BasicHidden(menu).empty()) << menu;
}

// The rules every row has to keep. The three sets grow as the rows go by, so each row is judged
// against those before it, and the order of the table is checked along with its contents.
TEST(CommandTable, RowsHaveUniqueIdsAndNamesKnownParentsAndBothLanguages) {
    std::set<CommandId> ids;
    std::set<std::string_view> names;
    // The bar has no row of its own and would never be added in the loop, so it is put in at the
    // start; without it the main menus would seem to have no parent.
    std::set<CommandId> menus = {MainMenuBar};
    int popupRoots = 0;
    for (const CommandRow& row : CommandRows()) {
        SCOPED_TRACE(row.name);
        // Separators all share the id None and the empty name. They leave the loop here, before
        // the checks for uniqueness, which the second separator would fail; only their parent is
        // checked like that of other rows.
        if (row.kind == EntryKind::Separator) {
            EXPECT_EQ(row.id, CommandId::None);
            EXPECT_TRUE(row.name.empty());
            EXPECT_TRUE(menus.count(row.parent));
            continue;
        }
        // Insert reports false in its second value when the id is there already.
        EXPECT_TRUE(ids.insert(row.id).second) << "twice";
        EXPECT_TRUE(names.insert(row.name).second) << "name twice";
        // Addresses are compared, not contents: each lookup has to lead back to this very row.
        EXPECT_EQ(FindCommand(row.id), &row);
        EXPECT_EQ(FindCommandByName(row.name), &row);
        EXPECT_EQ(CommandName(row.id), row.name);
        if (row.parent == CommandId::None) {  // a pop-up menu shows no caption of its own
            ++popupRoots;
            // Only a menu may stand without a parent; a plain command with none could not be
            // reached from the bar or from a pop-up.
            EXPECT_EQ(row.kind, EntryKind::Menu);
        } else {
            EXPECT_TRUE(menus.count(row.parent)) << "parent " << row.parent << " comes later or never";
            EXPECT_FALSE(row.german.empty());
            EXPECT_FALSE(row.english.empty());
            // Searched as strings and not as single characters, because in UTF-8 each of these
            // letters takes more than one byte. A hit means that German text has slipped into the
            // English column.
            for (std::string_view german : {"ä", "ö", "ü", "Ä", "Ö", "Ü", "ß"})
                EXPECT_EQ(row.english.find(german), std::string_view::npos) << row.english;
        }
        // Added only after the parent check, so a menu that names itself as its parent fails, and
        // so does a child placed ahead of its menu.
        if (row.kind == EntryKind::Menu) menus.insert(row.id);
    }
    // One root each for text, solid, segment, faced object, polyline and point.
    EXPECT_EQ(popupRoots, 6);
    // None must find nothing even though every separator carries it, and the same goes for the
    // empty name two lines below.
    EXPECT_EQ(FindCommand(CommandId::None), nullptr);
    EXPECT_EQ(FindCommand(MainMenuBar), nullptr);
    EXPECT_EQ(FindCommandByName(""), nullptr);
    EXPECT_EQ(FindCommandByName("keinSolches"), nullptr);
    // The bar has a name although FindCommand knows no row for it, so CommandName has to treat it
    // apart.
    EXPECT_EQ(CommandName(MainMenuBar), "MainMenu1");
}

// Captions are compared in full, with the ampersand that marks the access key, the dots at the end
// and any doubled blank. Tidying such a text in the table therefore fails here.
TEST(CommandTable, QuotedCaptionsStandByteForByte) {
    struct Quoted {
        CommandId id;
        const char* german;
        const char* english;  // nullptr where only the German text is fixed
    };
    // The doubled backslash in the help folder's captions is one character in the text. The
    // umlauts match only while this source and the table are stored in the same encoding.
    const Quoted quoted[] = {
        {CommandId::FileMenu, "&Datei", "&File"},
        {CommandId::EditMenu, "&Bearbeiten", "&Edit"},
        {CommandId::Objects2DMenu, "&2D-Objekte", "&2D-Primitives"},
        {CommandId::Objects3DMenu, "&3D-Objekte", "&3D-Primitives"},
        {CommandId::TransformMenu, "&Transformieren", "&Transform"},
        {CommandId::ModellingMenu, "&Modellieren", "&Modelling"},
        {CommandId::ViewMenu, "&Ansicht", "&Views"},
        {CommandId::OptionsMenu, "&Optionen", "&Options"},
        {CommandId::VrmlAndSlidesMenu, "&VRMLs,Dias", "V&RMLs,Dias"},
        {CommandId::HelpMenu, "&Hilfe", "&Help"},
        {CommandId::German, "&Deutsch", "&German"},
        {CommandId::English, "&Englisch", "&English"},
        {CommandId::AboutKiv, "über &KIV", "about &KIV"},
        {CommandId::ConvertOldFiles, "konve&rtieren *.pro,*.dat,*.txt -> *.kvp", "con&vert *.pro,*.dat,*.txt -> *.kvp"},
        {CommandId::HelpFolder, "Verzeichnis für H&ilfeordner \\Kivhtml...",
         "Directory for helps &in folder \\Kivhtml..."},
        {CommandId::OpenVrmls, "V&RMLs öffnen", "&open VRMLs"},
        {CommandId::SlideFolder, "&Verzeichnis", "&Directory"},
        {CommandId::StartSlideShow, "&starte Dia-Schau", "&start dia show"},
        {CommandId::StartSlideShowAt, "starte ab Dia &Nr...", "start with dia &Nr..."},
        {CommandId::SaveSlide, "&Bild speichern (Dia)", "sa&ve drawing (dia)"},
        {CommandId::Bookmarks, "&Lesezeichen", "Boo&kmarks"},
        {CommandId::PointPopupScaleXYZ, "skalieren (x,y,z)", "scale (x,y,z)"},
        {CommandId::PointPopupTranslate, "verschieben", "translation"},
        {CommandId::PointPopupRotate, "drehen", "rotate about an axis"},
        {CommandId::PointPopupHelicalMotion, "verschrauben", "helical motion"},
        {CommandId::PointPopupReflectInPlane, "spiegeln an Ebene", "symmetry at a plane"},
        {CommandId::PointPopupMoveAndAlign, "bewegen", "move,align"},
        {CommandId::PointPopupScaleAboutCentre, "zentrische Streckung", "scaling about a centre"},
        {CommandId::PointPopupMatrixTransform, "Matrix (3x3)", "matrix (3x3)"},
        {CommandId::ParallelPlane, "Parallelebene zu E&bene", nullptr},
        {CommandId::Test, "testen", nullptr},
        {CommandId::ChangeObjectColour, "&Objektfarbe", nullptr},
        {CommandId::DeleteObjects, "Objekt(e)  l&öschen", nullptr},  // two blanks, as designed
        {CommandId::ExtendedSnap, "er&weiterter Punktfang", nullptr},
        {CommandId::CircleThreeCurves, "Kreis_tang. Kurve1,Kurve2,Kurve&3", nullptr},
        {CommandId::ChamferMenu, "&Fasen, abrunden", nullptr},
        {CommandId::LayerActionsMenu, "Gruppe&n (Layers) Aktionen", nullptr},
        {CommandId::WireframeView, "Dr&ahtmodell Ansicht", nullptr},
        {CommandId::ExportU3d, "&U3D Universal 3D", "&U3D Universal 3D"},
    };
    for (const Quoted& q : quoted) {
        SCOPED_TRACE(q.id);
        const CommandRow* row = FindCommand(q.id);
        // Stops the whole test at an unknown id, since the row is dereferenced next; the trace
        // names the id.
        ASSERT_NE(row, nullptr);
        // Language 1 is German and 0 is English, here and in the other caption tests.
        EXPECT_EQ(CommandCaption(*row, 1), q.german);
        // A null pointer means that no English text is fixed for this entry, so nothing is
        // compared.
        if (q.english) {
            EXPECT_EQ(CommandCaption(*row, 0), q.english);
        }
    }
}

// The third argument chooses the kind named in the caption, EMF for true and WMF for false. The
// text is the same in both languages, so each is asked for both kinds.
TEST(CommandTable, TheMetafileItemNamesTheKindInBothLanguages) {
    const CommandRow* row = FindCommand(CommandId::ExportMetafile);
    ASSERT_NE(row, nullptr);
    for (int32_t language : {0, 1}) {
        EXPECT_EQ(CommandCaption(*row, language, true), "Meta&file (EMF)");
        EXPECT_EQ(CommandCaption(*row, language, false), "Meta&file (WMF)");
    }
}

// The exact set is asked for, so a third entry flagged by mistake is caught too. Both entries
// remain rows of the table and keep their positions, 1.29 and 7.5, and removing one instead of
// hiding it would break the position test.
TEST(CommandTable, TheTestItemAndTheTemporaryFolderAreNeverShown) {
    std::set<CommandId> neverShown;
    for (const CommandRow& row : CommandRows())
        if (row.neverShown) neverShown.insert(row.id);
    EXPECT_EQ(neverShown, (std::set<CommandId>{CommandId::Test, CommandId::TemporaryFilesFolder}));
}

}  // namespace
}  // namespace kiv
