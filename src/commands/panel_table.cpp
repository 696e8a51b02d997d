// The openers of the tool column and the icons of the flyout panels. German
// hints are the designed texts; each icon runs the menu item it names.

#include "commands/panel_table.h"

#include <array>
#include <stdexcept>

namespace kiv {

namespace {

using P = ToolPanel;

// Builds a row of kind Picture and leaves the action and the keep-open flag unset; Painted, Step
// and KeepsOpen change those parts afterwards. The German hint comes before the English one, and
// since both have the same type, the compiler does not notice when they are swapped.
constexpr PanelIconRow Icon(std::string_view name, P panel, int tag, std::string_view german,
                            std::string_view english, std::string_view item) {
    // The tag is narrowed to int8_t, so numbers have to stay at 127 or below; the highest in these
    // tables is 23.
    return {name, {panel, IconKind::Picture, static_cast<int8_t>(tag)}, german, english, item};
}

// Takes the row by value and hands back the changed copy, so the call can wrap Icon inside a
// constant table. Panel, number, hints and item stay as they were.
constexpr PanelIconRow Painted(PanelIconRow row) {
    // The kind is part of the tag. Two icons of one panel may therefore share a number as long as
    // their kinds differ, as Pfhinzu and izerl do with 17 in Modelling.
    row.tag.kind = IconKind::PaintBox;
    return row;
}

// Needed where the menu item alone does not say what the icon does: Panf and Pzruck both name
// zurck1, and the action makes the first UndoAll and the second Undo.
constexpr PanelIconRow Step(PanelIconRow row, IconAction action) {
    row.action = action;
    return row;
}

// Used for Pschatt alone. Since Painted, Step and KeepsOpen each change a different field, they
// can be nested in any order with the same result.
constexpr PanelIconRow KeepsOpen(PanelIconRow row) {
    row.keepsPanelOpen = true;
    return row;
}

// The length of the table comes from its rows, so a new icon needs no count changed elsewhere. The
// last string of a row is the key of a menu item, not text for the user: its spelling has to stay
// exactly as the menu has it, even where the hint beside it is written differently.
constexpr auto Figures = std::to_array<PanelIconRow>({
    Icon("Istrecke", P::Objects2D, 0, "Strecke", "segment", "streck"),
    Icon("Iquadr", P::Objects2D, 1, "Quadrat", "square", "Quadr"),
    Icon("Irecht", P::Objects2D, 2, "Rechteck", "rectangle", "Recht"),
    Icon("Iregpoly", P::Objects2D, 3, "regelm. Vieleck", "regular polygon", "Vieleck"),
    Icon("Ispline", P::Objects2D, 4, "Polygon, Spline", "polygon, spline", "Polygon1"),
    Icon("Ikrei", P::Objects2D, 5, "Kreis", "circle", "Krei"),
    Icon("Isegm", P::Objects2D, 6, "Kreissegment, Kreisbogen", "circle segment, arc", "Kreissegmenr1"),
    Icon("Isek", P::Objects2D, 7, "Kreissektor, Kreisbogen", "circle sector, arc", "Kreissektor1"),
    Icon("Iell", P::Objects2D, 8, "Ellipse", "ellipse", "Ell"),
    Icon("Iparab", P::Objects2D, 9, "Parabelsegment, Parabelbogen", "parabola segment, arc", "Parabel1"),
    Icon("Iraster", P::Objects2D, 10, "Raster", "grid", "Ra"),
    Icon("Ihyp", P::Objects2D, 11, "Hyperbelsegment, Hyperbelbogen", "hyperbola segment, arc", "Hyperbel1"),
});

// The numbers run from 0 to 11 but leave out 2, so an icon's number is not its position in the
// table: Irechtpyr is the third row and has tag 3. Renumbering the rows to close the gap would
// change the tags. The last three rows are no solids but a point, the axes and a text object;
// Itext names the same menu item as Ptexneu in the object panel.
constexpr auto BasicSolids = std::to_array<PanelIconRow>({
    Icon("Iwuerf", P::BasicSolids, 0, "Würfel", "cube", "Wue"),
    Icon("Iquader", P::BasicSolids, 1, "Quader", "box", "Quad"),
    Icon("Irechtpyr", P::BasicSolids, 3, "rechteckige Pyramide", "rectangular pyramid", "rechtPyr"),
    Icon("Iregpr", P::BasicSolids, 4, "regelmäßiges Prisma", "regular prism", "Prisma"),
    Icon("Iregpyr", P::BasicSolids, 5, "regelmäßige Pyramide", "regular pyramid", "Pyramide"),
    Icon("Idrehz", P::BasicSolids, 6, "Drehzylinder", "cylinder", "Zyl"),
    Icon("Idrehkeg", P::BasicSolids, 7, "Drehkegel", "cone", "Keg"),
    Icon("Ikug", P::BasicSolids, 8, "Kugel, Halbkugel", "sphere, hemisphere", "Kug"),
    Icon("Ipunkt", P::BasicSolids, 9, "Punkt (x,y,z)", "point (x,y,z)", "Pxyz1"),
    Icon("Ikoord", P::BasicSolids, 10, "Koordinatenachsen", "coordinate axes", "Kachsen"),
    Icon("Itext", P::BasicSolids, 11, "Textobjekt erstellen", "create text object", "neuesTextobjekt1"),
});

// Belongs to the panel with the caption 3D-spezial. Its icons are all of kind Picture, numbered
// from 0 without a gap. Having six icons, it is listed with Two in Panels, while the other two
// panels of 3D objects have more and are listed with Three.
constexpr auto SpecialSolids = std::to_array<PanelIconRow>({
    Icon("Ikeil", P::SpecialSolids, 0, "Keil", "wedge", "Keil1"),
    Icon("Iwsp", P::SpecialSolids, 1, "Würfel spezial", "special cube", "Wrfelspezial1"),
    Icon("Iregp", P::SpecialSolids, 2, "reguläre Polyeder", "regular polyhedra", "regulrePolyeder1"),
    Icon("Idach", P::SpecialSolids, 3, "Satteldach, Walmdach", "gable roof, hip roof", "Dcher1"),
    Icon("Idrehpa", P::SpecialSolids, 4, "Drehparaboloid", "paraboloid of revolution", "Drehparaboloid1"),
    Icon("Itor", P::SpecialSolids, 5, "Torus", "torus", "Torus1"),
});

// The array is called Surfaces but its panel is FurtherSurfaces, which is the name to use in a new
// row. CutInBasicModule is true for this panel, so an icon added here falls under that rule too.
// The commas and brackets in hints such as x(t), y(t), z(t) are plain text and are not split by
// the functions below.
constexpr auto Surfaces = std::to_array<PanelIconRow>({
    Icon("Idrehf", P::FurtherSurfaces, 0, "Drehfläche", "surface of revolution", "Drehflchen1"),
    Icon("Izylf", P::FurtherSurfaces, 1, "Zylinder-, Prismenfläche, lineare Extrusion",
         "cylindrical, prismatic surface, linear extrusion", "allgZylinderflchen1"),
    Icon("Ikegf", P::FurtherSurfaces, 2, "Kegel-, Pyramidenfläche, lineare Extrusion",
         "conical, pyramidal surface, linear extrusion", "allgKeg"),
    Icon("Ischiebf", P::FurtherSurfaces, 3, "Schiebfläche, allg. Extrusion", "translational surface, general extrusion",
         "Schiebflchen1"),
    Icon("Iraumk", P::FurtherSurfaces, 4, "Raumkurve x(t), y(t), z(t)", "space curve x(t), y(t), z(t)", "Raumkurven1"),
    Icon("Ifxy", P::FurtherSurfaces, 5, "Fläche z = f(x,y)", "surface z = f(x,y)", "Flchenzfxy1"),
    Icon("Ifuv", P::FurtherSurfaces, 6, "Fläche x=x(u,v), y=y(u,v), z=z(u,v)", "surface x=x(u,v), y=y(u,v), z=z(u,v)",
         "Flchenxxuvyyuvzzuv1"),
    Icon("Ischrf", P::FurtherSurfaces, 7, "Schraubfläche", "helicoidal surface", "Sch1"),
    Icon("Irohr", P::FurtherSurfaces, 8, "Profilfläche", "profile surface", "Rohrflchen1"),
    Icon("Ihp", P::FurtherSurfaces, 9, "HP - Fläche", "hyperbolic paraboloid", "HPFlche1"),
    Icon("Ikon", P::FurtherSurfaces, 10, "Regelfläche, Konoid", "ruled surface, conoid", "konoidaleFlchen1"),
    Icon("Itors", P::FurtherSurfaces, 11, "Torse", "developable surface", "RegelflcheTorse1"),
    Icon("Ivb", P::FurtherSurfaces, 12, "Verbindungstorse", "connecting developable", "RegelflcheVerbindungstorse1"),
    Icon("Ifrei", P::FurtherSurfaces, 13, "Freiformfläche", "free-form surface", "Freiformflchen1"),
});

// This is the second panel for which CutInBasicModule is true; an icon that should not fall under
// that rule belongs in another panel. Iskal and Iskalxy differ in that the first scales in x, y
// and z and the second in x and y at a height z, so their names and items must not be exchanged.
constexpr auto Transformations = std::to_array<PanelIconRow>({
    Icon("Iskal", P::Transform, 0, "Skalieren (x,y,z)", "scale (x,y,z)", "Skalxyz"),
    Icon("Ischieb", P::Transform, 1, "Schieben", "translate", "Schieben1"),
    Icon("Idreh", P::Transform, 2, "Drehen um Achse", "rotate about an axis", "Drehen1"),
    Icon("Iskalxy", P::Transform, 3, "Skalieren (x,y) in Höhe z", "scale (x,y) at height z", "Skalierenxy1"),
    Icon("Ispieg", P::Transform, 4, "Spiegeln an Ebene", "reflect in a plane", "SpiegelnanEbene1"),
    Icon("Izen", P::Transform, 5, "zentrische Streckung", "central dilation", "zentrischeStreckung1"),
    Icon("Ischer", P::Transform, 6, "Scherung, Verschieben in Höhe z", "shear, translate at height z", "Scherung1"),
    Icon("Ischraub", P::Transform, 7, "Verschrauben", "screw motion", "Verschrauben1"),
    Icon("Ibeweg", P::Transform, 8, "Bewegen", "move", "Bewegen1"),
    Icon("Imatr", P::Transform, 9, "Matrix", "matrix", "Matrix331"),
});

// Both kinds are mixed here, and the first letter of a name does not tell which one applies:
// Ptrenn is painted, but Ptrennku, Pumriss, Pber and Peckeab are pictures. The number 17 occurs
// twice, for the painted Pfhinzu and the picture izerl, and 22 is not used. Anything that looks up
// an icon by its tag has to compare the kind as well as the number; dropping Painted from Pfhinzu
// would give two icons the same tag.
constexpr auto Modelling = std::to_array<PanelIconRow>({
    Painted(Icon("Pver", P::Modelling, 0, "Volumenmodelle, Vereinigung", "solids, union", "Ver")),
    Painted(Icon("Pdiff", P::Modelling, 1, "Volumenmodelle, Differenz", "solids, difference", "Dif")),
    Painted(Icon("Pdur", P::Modelling, 2, "Volumenmodelle, Durchschnitt", "solids, intersection", "Dur")),
    Painted(Icon("Pall", P::Modelling, 3, "zusammenfassen, alle Schnittpunkte und -kanten",
                 "combine, all intersection points and edges", "all")),
    Icon("Isort", P::Modelling, 4, "Kurve sortieren, säubern", "sort and clean a curve",
         "PolygonKurvesortierensubern1"),
    Painted(Icon("PKentf", P::Modelling, 5, "Kanten entfernen", "remove edges", "Kan")),
    Painted(Icon("Pfentf", P::Modelling, 6, "Flächen entfernen", "remove faces", "Fla")),
    Painted(Icon("Ptrenn", P::Modelling, 7, "trennen, ebener Schnitt", "split, plane cut", "trennenebenerSchnitt1")),
    Painted(Icon("Pnetz", P::Modelling, 8, "Netz", "net", "Netz1")),
    Painted(Icon("PKl", P::Modelling, 9, "Klebelaschen", "glue tabs", "Klebelaschen1")),
    Painted(Icon("Pkllo", P::Modelling, 10, "Klebelaschen löschen", "delete glue tabs", "Klebelaschenlschen1")),
    Icon("Ibohrz", P::Modelling, 11, "Volumenmodelle, Bohrung zylindrisch", "solids, cylindrical boring",
         "zylBohrung1"),
    Icon("Ibohrp", P::Modelling, 12, "Volumenmodelle, Bohrung prismatisch, längs Kurve",
         "solids, prismatic boring along a curve", "prismBohrung1"),
    Icon("Ibohrrp", P::Modelling, 13, "Volumenmodelle, Bohrung regelm. prismatisch",
         "solids, regular prismatic boring", "regelmprismBohrung1"),
    Icon("Ifask", P::Modelling, 14, "Volumenmodelle, Kante fasen, abrunden", "solids, chamfer or round an edge",
         "Kantefasen1"),
    Icon("Ifase", P::Modelling, 15, "Volumenmodelle, Ecke fasen", "solids, chamfer a vertex", "Eckefasen1"),
    Icon("Ifasall", P::Modelling, 16, "Volumenmodelle, alle Ecken fasen", "solids, chamfer all vertices",
         "alleEckenfasen1"),
    Painted(Icon("Pfhinzu", P::Modelling, 17, "Flächen hinzufügen", "add faces", "Flchenhinzufgen1")),
    Icon("izerl", P::Modelling, 17, "Objekt in Strecken zerlegen", "split object into segments", "zerlegen1"),
    Icon("Ptrennku", P::Modelling, 18, "trennen, längs Kurve", "split along a curve", "trennenlngsKurve1"),
    Icon("Pumriss", P::Modelling, 19, "Polygone, gemeinsamer Umriss", "polygons, common outline", "PolygoneUmriss1"),
    Icon("Pber", P::Modelling, 20, "Polygone, geschlossenen Bereich festlegen", "polygons, define a closed region",
         "polygoneBereich1"),
    Icon("Peckeab", P::Modelling, 21, "Polygon, Ecken abrunden", "polygon, round corners", "PolygonEckeabrunden1"),
    Icon("fzerl", P::Modelling, 23, "Objekt in Flächen zerlegen", "split object into faces", "zerlegenFlchen1"),
});

// Painted throughout, so a row added in the same style needs the wrapper around Icon; without it
// the row gets the kind Picture. The opener of this panel is STinfo with the caption Info, while
// the panel's own caption is Messen or Measure.
constexpr auto Measuring = std::to_array<PanelIconRow>({
    Painted(Icon("Pmpunkt", P::Measure, 0, "Punkt", "point", "Punkt1")),
    Painted(Icon("Pmstrecke", P::Measure, 1, "Strecke", "segment", "Strecke1")),
    Painted(Icon("Pmebene", P::Measure, 2, "Fläche", "face", "Flche1")),
    Painted(Icon("Pmabst", P::Measure, 3, "Abstand Punkt-Gerade", "distance point - line", "NormalabstandPUNKTGERADE1")),
    Painted(Icon("Pmgemein", P::Measure, 4, "Abstand zweier Geraden", "distance of two lines", "AbstandGeradeGerade1")),
    Painted(Icon("Pmabsteb", P::Measure, 5, "Abstand Punkt-Ebene", "distance point - plane", "AbstandPunktEbene1")),
    Painted(Icon("Pmwig1g2", P::Measure, 6, "Winkel zweier Geraden", "angle of two lines", "WinkelzweierGeraden1")),
    Painted(Icon("Pmwie1e2", P::Measure, 7, "Winkel zweier Ebenen", "angle of two planes", "WinkelzweierEbenen1")),
    Painted(Icon("Pmwigeb", P::Measure, 8, "Winkel Gerade - Ebene", "angle line - plane", "WinkelGeradeEbene1")),
});

// Painted throughout, with numbers from 0 to 20. Some items differ from those of other tables by a
// digit alone: ausblenden1 here and ausblenden8 in GroupIcons are separate keys. Others are shared
// on purpose of the menu key itself: oeff also stands in the project panel, under another hint, so
// an item does not identify one icon; the name does.
constexpr auto ObjectIcons = std::to_array<PanelIconRow>({
    Painted(Icon("POinfo", P::Objects, 0, "Objektinformationen anzeigen", "show object information",
                 "Objektinformationen1")),
    Painted(Icon("POdupl", P::Objects, 1, "Objekt(e) duplizieren", "duplicate object(s)", "Kop")),
    Painted(Icon("POaus", P::Objects, 2, "Objekte ausblenden", "hide objects", "aus")),
    Painted(Icon("POrest", P::Objects, 3, "Rest ausblenden", "hide the rest", "denRestausblenden1")),
    Painted(Icon("POein", P::Objects, 4, "alle Objekte einblenden", "show all objects", "ein")),
    Painted(Icon("POloesch", P::Objects, 5, "Objekte löschen", "delete objects", "Objloeschen")),
    Painted(Icon("Pofarb", P::Objects, 6, "Objektfarbe ändern", "change object colour", "Objektfarbe1")),
    Painted(Icon("Psflf", P::Objects, 7, "Seitenflächenfarbe ändern", "change face colour", "Seitenflchenfarbe1")),
    Painted(Icon("Pspei", P::Objects, 8, "Objekt speichern unter...", "save object as...", "Objektspeichernunter1")),
    Painted(Icon("Poeff", P::Objects, 9, "Objekt hinzufügen (öffnen)", "add object (open)", "oeff")),
    Painted(Icon("Ptransp", P::Objects, 10, "Transparenz einstellen(VRML-Export)", "set transparency (VRML export)",
                 "ransparenzVrml1")),
    Painted(Icon("PPaus", P::Objects, 11, "alle PUNKT - Objekte ausblenden", "hide all POINT objects",
                 "allePUNKTObjekteausblenden1")),
    Painted(Icon("PPloe", P::Objects, 12, "alle PUNKT - Objekte löschen", "delete all POINT objects",
                 "allePUNKTObektelschen1")),
    Painted(Icon("Ptexaus", P::Objects, 13, "Textobjekte ausblenden", "hide text objects", "ausblenden1")),
    Painted(Icon("Ptexloe", P::Objects, 14, "Textobjekte löschen", "delete text objects", "ausblenden2")),
    Painted(Icon("Ptexaen", P::Objects, 15, "Textobjekt ändern", "change text object", "ndern2")),
    Painted(Icon("Ptexein", P::Objects, 16, "alle Textobjekte einblenden", "show all text objects", "alleeinblenden1")),
    Painted(Icon("Ptexneu", P::Objects, 17, "neues Textobjekt erstellen", "create new text object",
                 "neuesTextobjekt1")),
    Painted(Icon("Plst", P::Objects, 18, "Linienstärke ändern", "change line width", "Linienstrke1")),
    Painted(Icon("Pgruw", P::Objects, 19, "in andere Gruppe wechseln", "move to another layer", "Gruppe1")),
    Painted(Icon("PFdupl", P::Objects, 20, "Seitenfläche(n) duplizieren", "duplicate face(s)",
                 "Seitrenflchenduplizieren1")),
});

// The undo steps follow the rules of the Edit menu's undo and redo items.
constexpr auto ProjectIcons = std::to_array<PanelIconRow>({
    Painted(Icon("Pneuproj", P::Project, 0, "neu beginnen, neues Projekt", "start again, new project", "Neu1")),
    Painted(Icon("Pprojoeff", P::Project, 1, "Projekt öffnen, hinzufügen", "open or add a project", "oeff")),
    Painted(Icon("Pprojspei", P::Project, 2, "Projekt speichern ", "save project", "ProtSpei")),
    Painted(Icon("Pdruck", P::Project, 3, "Zeichnung drucken", "print drawing", "Druck")),
    KeepsOpen(Painted(Icon("Pschatt", P::Project, 4, "Färben, schattieren", "colour, shade", "Schattieren1"))),
    Painted(Icon("Pwrl", P::Project, 5, "VRML - Export", "VRML export", "VRML1")),
    Painted(Icon("Pemf", P::Project, 6, "Export als Windows Metafile", "export as Windows metafile", "MetafileWMF1")),
    Painted(Icon("Pdxf", P::Project, 7, "Export als DXF - File (Autocad 2D)", "export as DXF file (Autocad 2D)",
                 "AutocadDXF2D1")),
    Painted(Icon("Pbmp", P::Project, 8, "Export als Windows Bitmapgrafik", "export as Windows bitmap", "BitmapBMP1")),
    Painted(Icon("Pzwisch", P::Project, 9, "Zeichnung -> Windows Zwischenablage (EMF)", "drawing -> clipboard (EMF)",
                 "WindowsMetafileZwischenablage1")),
    Painted(Icon("PBKS", P::Project, 10, "Benutzerkoordinatensysteme verwalten und aktivieren",
                 "manage and activate user coordinate systems", "Benutzerkoordinatensysteme1")),
    Painted(Icon("Pvar", P::Project, 11, "Variable für Variantenkonstruktionen und Animationen verwalten",
                 "manage variables for variant constructions and animations", "Variable1")),
    Painted(Icon("pprot", P::Project, 12, "Protokoll editieren", "edit protocol", "protedit")),
    Painted(Icon("Plesez", P::Project, 13, "Lesezeichen verwalten und verwenden", "manage and use bookmarks",
                 "Lesezeichen1")),
    Step(Painted(Icon("Panf", P::Project, 14, "zurück an den Anfang", "back to the start", "zurck1")),
         IconAction::UndoAll),
    Step(Painted(Icon("Pvor", P::Project, 15, "einen Schritt nachvor", "one step forward", "nachvor1")),
         IconAction::Redo),
    Step(Painted(Icon("Pzruck", P::Project, 16, "einen Schritt zurück", "one step back", "zurck1")),
         IconAction::Undo),
    Painted(Icon("Pneuz", P::Project, 17, "neu zeichnen", "redraw", "neuzeichnen1")),
    Painted(Icon("Pgru", P::Project, 18, "Gruppen(Layer) Management", "layer management", "GruppenLayersManagement1")),
    Painted(Icon("Pjpg", P::Project, 19, "Export als jpg - Datei", "export as jpg file", "JpegJPG1")),
    Painted(Icon("PPng", P::Project, 20, "Export als png - Datei", "export as png file", "PngPNG1")),
    Painted(Icon("Pstl", P::Project, 21, "Export als stl - Datei (3D-Drucker)", "export as stl file (3D printer)",
                 "StandardTriangulationLanguageSTL1")),
    Painted(Icon("Pdfx", P::Project, 22, "Funktionswerte", "function values", "Funktionswerte1")),
    Painted(Icon("PU3D", P::Project, 23, "U3D - Export", "U3D export", "U3D1")),
});

constexpr auto Intersections = std::to_array<PanelIconRow>({
    Icon("Iebxgerade", P::Intersections, 0, "Ebene x Gerade", "plane x line", "GeradexEbene1"),
    Icon("Igxkurve", P::Intersections, 1, "Gerade x Kurve", "line x curve", "GeradexKurve1"),
    Icon("Ikurvexk", P::Intersections, 2, "Kurve x Kurve", "curve x curve", "KurvexKurve1"),
    Icon("Iebxeb", P::Intersections, 3, "Ebene x Ebene", "plane x plane", "EbenexEbene1"),
    Icon("trimmg1g2", P::Intersections, 4, "trimmen", "trim", "trimmen1"),
    Icon("Iebxkurve", P::Intersections, 5, "Ebene x Kurve", "plane x curve", "EbenexKurve1"),
    Icon("rund", P::Intersections, 6, "abrunden", "round", "abrunden1"),
});

// In the rows of Panels the bare name Lines means this array and P::Lines means the panel; the
// same holds for Planes, Circles, TangentCircles, Tangents, Conics, CurvesFromCurves and
// Intersections. Parallels come in two forms, through a point and at a distance, each with its own
// icon and item.
constexpr auto Lines = std::to_array<PanelIconRow>({
    Icon("IpargP", P::Lines, 0, "Parallele zu g durch P", "parallel to g through P", "ParallelezuGeraden1"),
    Icon("Iparabst", P::Lines, 1, "Parallele zu g, Abstand", "parallel to g, distance", "ParalleleAbstand1"),
    Icon("Inormg", P::Lines, 2, "Normale auf g durch P", "perpendicular to g through P", "NormaleaufGerade1"),
    Icon("Iwink", P::Lines, 3, "Winkelsymmetralen", "angle bisectors", "Winkelsymmetralen2"),
    Icon("Istrecks", P::Lines, 4, "Streckensymmetrale", "perpendicular bisector", "Streckensymmetrale1"),
    Icon("Inormalaufeb", P::Lines, 5, "Normale auf Ebene durch P", "normal to a plane through P", "NormaleaufEbene1"),
    Icon("Igemein", P::Lines, 6, "Gemeinlot", "common perpendicular", "Gemeinlot1"),
    Icon("Iaenddist", P::Lines, 7, "Streckenlänge ändern", "change segment length", "Streckenlnge1"),
    Icon("Imerkm", P::Lines, 8, "Kantenmerkmal ändern", "change edge attribute", "Kantenmerkmal1"),
});

// Ipareb and Iparebabst are the plane counterparts of the two parallels in Lines. The names
// InormebP and Inormebg differ in the last letter alone, and the comparison in FindPanelIcon is
// exact: the first is the normal plane to a line, the second the one through a line to a plane.
constexpr auto Planes = std::to_array<PanelIconRow>({
    Icon("Ipareb", P::Planes, 0, "Parallelebene durch P", "parallel plane through P", "Parallelebene1"),
    Icon("Iparebabst", P::Planes, 1, "Parallelebene, Abstand", "parallel plane, distance", "ParallelebeneAbstand1"),
    Icon("InormebP", P::Planes, 2, "Normalebene durch P auf Gerade", "normal plane through P to a line",
         "NormalebenedurchPaufGerade1"),
    Icon("Inormebg", P::Planes, 3, "Normalebene durch g auf Ebene", "normal plane through g to a plane",
         "NormalebenedurchgeradeaufEbene1"),
    Icon("Isym", P::Planes, 4, "Symmetrieebene", "plane of symmetry", "Symmetrieebene1"),
});

// The hints list the given elements and leave out the word circle, which the panel's caption
// supplies; shown without that caption they would be hard to understand. Constructions from points
// and t alone belong here, those that involve a curve in TangentCircles.
constexpr auto Circles = std::to_array<PanelIconRow>({
    Icon("Ikr3P", P::Circles, 0, "P1, P2, P3", "P1, P2, P3", "KreisP1P2P31"),
    Icon("Ikrp1p2t", P::Circles, 1, "P1, P2, t", "P1, P2, t", "KreisP1P2t1"),
    Icon("Ikrt1t2p", P::Circles, 2, "t1, t2, P", "t1, t2, P", "Kreist1t2P1"),
    Icon("Ikrt1t2t3", P::Circles, 3, "t1, t2, t3", "t1, t2, t3", "Kreist1t2t31"),
});

// Each row has at least one curve among its given elements, which separates this table from
// Circles. Both panels carry the same captions, Kreis and Circle, so code has to tell them apart
// by the ToolPanel value or the panel's name and not by the caption.
constexpr auto TangentCircles = std::to_array<PanelIconRow>({
    Icon("Ikrp1p2k", P::TangentCircles, 0, "P1, P2,  Kurve", "P1, P2, curve", "KreisP1P2tangKurve1"),
    Icon("Ikrt1t2k", P::TangentCircles, 1, "t1, t2, Kurve", "t1, t2, curve", "Kreist1t2tangKurve2"),
    Icon("IkrtPk", P::TangentCircles, 2, "t, P, Kurve", "t, P, curve", "KreistPtangKurve1"),
    Icon("IKRpc1c2", P::TangentCircles, 3, "P, Kurve1, Kurve2", "P, curve1, curve2", "Kreis_tangPc1c2"),
    Icon("IKrtc1c2", P::TangentCircles, 4, "t, Kurve1, Kurve2", "t, curve1, curve2", "Kreis_tangtc1c2"),
    Icon("Ikc1c2c3", P::TangentCircles, 5, "Kurve1, Kurve2, Kurve3", "curve1, curve2, curve3", "Kreis_tangc1c2c3"),
});

// Tangent and normal each come in two forms, at a point of the curve and from a point to the
// curve: tags 0 and 1 for the tangent, 4 and 5 for the normal. The normals are the reason for the
// second pair of captions, Normale and Normal, in the row of this panel.
constexpr auto Tangents = std::to_array<PanelIconRow>({
    Icon("ItanginP", P::Tangents, 0, "Tangente in P", "tangent at P", "angente1"),
    Icon("ItangausP", P::Tangents, 1, "Tangente aus P an Kurve", "tangent from P to a curve", "angenteausP1"),
    Icon("Itangparg", P::Tangents, 2, "Tangente parallel g an Kurve", "tangent to a curve parallel to g",
         "angenteparallelg1"),
    Icon("Igemtang", P::Tangents, 3, "gemeinsame Tangente", "common tangent", "gemeinsameTangente1"),
    Icon("INormaleinP", P::Tangents, 4, "Normale auf Kurve in P", "normal to a curve at P", "Normale1"),
    Icon("InormaleausP", P::Tangents, 5, "Normale aus P  auf Kurve", "normal from P to a curve", "NormaleausP1"),
});

// The point counts in the hints follow from geometry: five points in general position fix a conic,
// and asking for a parabola already uses up one condition, which leaves four points.
constexpr auto Conics = std::to_array<PanelIconRow>({
    Icon("Ipar14", P::Conics, 0, "Parabel P1,P2,P3,P4", "parabola P1,P2,P3,P4", "ParabelP14"),
    Icon("Ikgschn15", P::Conics, 1, "Kegelschnitt P1,P2,P3,P4,P5", "conic P1,P2,P3,P4,P5", "c2P12345"),
});

// The hints name the same three constructions, in the same order, as the kinds 'P', 'E' and 'Y' of
// CmdOffsetCurveOrEvolvent: parallel curve, evolvent and parallel polygon. The English hints say
// offset and involute for them.
constexpr auto CurvesFromCurves = std::to_array<PanelIconRow>({
    Icon("Ipara", P::CurvesFromCurves, 0, "Parallelkurve", "offset curve", "Parallelkurve1"),
    Icon("Ievo", P::CurvesFromCurves, 1, "Evolvente", "involute", "Evolvente1"),
    Icon("Ippoly", P::CurvesFromCurves, 2, "Parallelpolygon", "offset polygon", "Parallelpolygon1"),
});

// The German word Gruppe is given as layer in the English hints, as in the captions of the panel
// and its opener; a new hint should keep to that, so that the user meets one word for one thing.
// Locking and unlocking are two icons with two items, not one switch.
constexpr auto GroupIcons = std::to_array<PanelIconRow>({
    Icon("Igrneu", P::Groups, 0, "neue Gruppe", "new layer", "neueGruppe1"),
    Icon("Igruakt", P::Groups, 1, "Gruppe aktivieren", "activate layer", "Gruppeaktivieren1"),
    Icon("Igrumb", P::Groups, 2, "Gruppe umbenennen", "rename layer", "Gruppeumbenennen1"),
    Icon("Igraus", P::Groups, 3, "Gruppe ausblenden", "hide layer", "ausblenden8"),
    Icon("Igrrest", P::Groups, 4, "restliche Gruppen ausblenden", "hide the other layers",
         "restlicheGruppenausblenden1"),
    Icon("Igrein", P::Groups, 5, "Gruppe einblenden", "show layer", "einblenden1"),
    Icon("Igrloe", P::Groups, 6, "Gruppe löschen", "delete layer", "lschen8"),
    Icon("Igrwechs", P::Groups, 7, "Gruppe wechseln", "change layer", "wechseln1"),
    Icon("Igrspei", P::Groups, 8, "Gruppe speichern", "save layer", "speichern5"),
    Icon("Ifarbe", P::Groups, 9, "Farbe ändern", "change colour", "FRarbendern1"),
    Icon("Ils", P::Groups, 10, "Linienstärke ändern", "change line width", "Linienstrkendern5"),
    Icon("Itransp", P::Groups, 11, "Transparenz (VRML) einstellen", "set transparency (VRML)", "ranm1"),
    Icon("Isperr", P::Groups, 12, "Gruppe sperren", "lock layer", "sperren"),
    Icon("Ientsp", P::Groups, 13, "Gruppe entsperren", "unlock layer", "entsperren"),
});

// Used in the rows of Panels, where panels of up to seven icons have Two and those of nine or more
// have Three: Intersections with seven has Two, Lines with nine has Three. A panel that grows past
// this range may need the other value.
constexpr int Two = 2;
constexpr int Three = 3;

// Joins each panel with its captions, German before English in both pairs, and its icon table. The
// panel is thus stated twice, here and in the tag of every icon, and nothing checks that the two
// agree: a row that pairs P::Lines with Planes would compile. One row per panel is the rule,
// because FlyoutPanelOf stops at the first match. The icon tables have to stand above this one.
const auto Panels = std::to_array<FlyoutPanelRow>({
    {P::Objects2D, "PAN2D", "2D - Objekte", "2D objects", "", "", Three, Figures},
    {P::BasicSolids, "PAN3D", "3D - Grundkörper", "3D basic solids", "", "", Three, BasicSolids},
    {P::SpecialSolids, "PAN3Ds", "3D-spezial", "3D special", "", "", Two, SpecialSolids},
    {P::FurtherSurfaces, "PAN3Dw", "3D - weitere", "3D further", "", "", Three, Surfaces},
    {P::Transform, "PANtransf", "Transformieren", "Transform", "", "", Three, Transformations},
    {P::Modelling, "PANmodell", "Modellieren", "Modelling", "", "", Three, Modelling},
    {P::Measure, "PANmessen", "Messen", "Measure", "", "", Three, Measuring},
    {P::Objects, "PANobj", "Objekt", "Object", "", "", Three, ObjectIcons},
    {P::Project, "PANproj", "Projekt", "Project", "", "", Three, ProjectIcons},
    {P::Intersections, "PANschnitt", "Schnittaufgaben", "Intersections", "trimmen,abrunden", "trim, round", Two,
     Intersections},
    {P::Lines, "PANgerade", "Gerade", "Lines", "", "", Three, Lines},
    {P::Planes, "PANeb", "Ebenen", "Planes", "", "", Two, Planes},
    {P::Circles, "PANkreis", "Kreis", "Circle", "", "", Two, Circles},
    {P::TangentCircles, "PANkreis2", "Kreis", "Circle", "", "", Two, TangentCircles},
    {P::Tangents, "PANtang", "Tangente", "Tangent", "Normale", "Normal", Two, Tangents},
    {P::Conics, "PANkgschn", "Kegelschnitte", "Conics", "", "", Two, Conics},
    {P::CurvesFromCurves, "PANpaev", "Kurven", "Curves", "", "", Two, CurvesFromCurves},
    {P::Groups, "PanGru", "Gruppen", "Layers", "", "", Three, GroupIcons},
});

using A = OpenerAction;

// Each of the panels in Panels has exactly one opener here; a new panel needs a row in both
// tables. The three openers with another action than OpenPanel carry no panel, so the optional
// must be tested before it is read. The numbers run from 0 to 20 without a duplicate but not in
// row order: STproj is the ninth row and has 17. The next free one is 21.
const auto Openers = std::to_array<OpenerRow>({
    {"ST2D", "2D", "2D", 7, A::OpenPanel, P::Objects2D, "H2D", false, false},
    {"ST3D", "3D-g", "3D-b", 8, A::OpenPanel, P::BasicSolids, "H3D", false, false},
    {"ST3Ds", "3D-s", "3D-s", 15, A::OpenPanel, P::SpecialSolids, "H3D", false, false},
    {"ST3Dw", "3D-w", "3D-m", 16, A::OpenPanel, P::FurtherSurfaces, "H3D", false, false},
    {"STtransf", "transf", "transf", 9, A::OpenPanel, P::Transform, "Haendern", false, false},
    {"STmodell", "modell", "model", 13, A::OpenPanel, P::Modelling, "Hmodellieren", false, false},
    {"STinfo", "Info", "Info", 10, A::OpenPanel, P::Measure, "Hbearbeiten", false, false},
    {"STobjekt", "Objekt", "Object", 11, A::OpenPanel, P::Objects, "Hbearbeiten", false, false},
    {"STproj", "Projekt", "Project", 17, A::OpenPanel, P::Project, "Hdatei", false, false},
    {"Stgruppe", "Gruppen", "Layers", 19, A::OpenPanel, P::Groups, "Hdatei", false, false},
    {"Ierwpf", "", "", 14, A::ToggleExtendedSnap, std::nullopt, "Hoptionen", false, false},
    {"STanim", "anim", "anim", 18, A::StartAnimation, std::nullopt, "", false, false},
    {"STkonstr", "konstr", "constr", 12, A::ToggleConstructionIcons, std::nullopt, "Hbearbeiten", false, false},
    {"Ischnitt", "", "", 0, A::OpenPanel, P::Intersections, "Hbearbeiten", true, false},
    {"Igerade", "", "", 1, A::OpenPanel, P::Lines, "Hbearbeiten", true, true},
    {"Iebene", "", "", 2, A::OpenPanel, P::Planes, "Hbearbeiten", true, false},
    {"Ikreis", "", "", 3, A::OpenPanel, P::Circles, "Hbearbeiten", true, true},
    {"Ikreis2", "", "", 4, A::OpenPanel, P::TangentCircles, "Hbearbeiten", true, false},
    {"Itang", "", "", 5, A::OpenPanel, P::Tangents, "Hbearbeiten", true, true},
    {"Ikegschn", "", "", 20, A::OpenPanel, P::Conics, "Hbearbeiten", true, false},
    {"Iparku", "", "", 6, A::OpenPanel, P::CurvesFromCurves, "Hbearbeiten", true, false},
});

}  // namespace

// The span refers to the table itself and copies nothing. The table lasts until the program ends,
// so callers may keep the span or references to its rows, but cannot change them.
std::span<const OpenerRow> ToolColumnOpeners() { return Openers; }

// The panels come in table order, which is also the order in which FindPanelIcon searches them.
std::span<const FlyoutPanelRow> FlyoutPanels() { return Panels; }

// Returns a reference into the table, so the caller owns nothing and need not copy the row. The
// search is linear, which is cheap for a table this short.
const FlyoutPanelRow& FlyoutPanelOf(ToolPanel panel) {
    for (const FlyoutPanelRow& row : Panels)
        if (row.panel == panel) return row;
    // Reached when a ToolPanel value has no row in Panels, for example after a new panel was added
    // to the enumeration alone. That is a programming error rather than a user's mistake, hence
    // the exception instead of an empty row.
    throw std::logic_error("unknown tool panel");
}

// Searches the icons of all panels, so a name has to be unique across panels and not just within
// one; with a duplicate the later icon could not be reached. The comparison is exact, including
// upper and lower case. Ikrei finds the circle icon, while Ikreis gives null, as it is the name of
// an opener and openers are not searched.
const PanelIconRow* FindPanelIcon(std::string_view name) {
    for (const FlyoutPanelRow& panel : Panels)
        for (const PanelIconRow& icon : panel.icons)
            if (icon.name == name) return &icon;
    // An unknown name is an ordinary result here, unlike in FlyoutPanelOf, so callers have to test
    // the pointer before using it.
    return nullptr;
}

// Language 0 selects English and any other value German, negative ones included: for Ikug, 0 gives
// "sphere, hemisphere" and 1 gives "Kugel, Halbkugel". The view points to the text held by the row
// and is not a copy.
std::string_view PanelIconHint(const PanelIconRow& icon, int32_t language) {
    return language == 0 ? icon.english : icon.german;
}

// Decides for a whole panel, not for single icons. A panel added later gives false until it is
// named here.
bool CutInBasicModule(ToolPanel panel) { return panel == P::FurtherSurfaces || panel == P::Transform; }

}  // namespace kiv
