// The openers of the tool column and the icons of the flyout panels. German
// hints are the designed texts; each icon runs the menu item it names.

#include "menus/panel_table.h"
#include "commands/command_id.h"

#include <array>
#include <stdexcept>

namespace kiv {

namespace {

using P = ToolPanel;

// Builds the plain form of a row, which the wrappers below then adjust one field at a time. The
// texts are views and nothing is copied, so they must come from literals or other storage that
// outlives the tables. German comes before English and both have the same type, so swapping them
// still compiles and would only show up as the wrong language in PanelIconHint.
constexpr PanelIconRow Icon(std::string_view name, P panel, int tag, std::string_view german, std::string_view english,
                            CommandId item) {
    // The kind starts as Picture, and only Painted changes it. The cast narrows the tag to eight
    // signed bits, so a number above 127 would not survive it; the largest tag in the tables is
    // 23. Action and keepsPanelOpen are not given here and stay at the row type's defaults until
    // Step or KeepsOpen sets them.
    return {name, {panel, IconKind::Picture, static_cast<int8_t>(tag)}, german, english, item};
}

// Takes the row by value, changes the copy and hands it back, so calls can be nested inside a
// constant table. Painted, Step and KeepsOpen each touch a different field, so their nesting order
// does not affect the result.
constexpr PanelIconRow Painted(PanelIconRow row) {
    // The kind depends on this call alone, not on the first letter of the icon name: "Ptrennku"
    // and "Pumriss" begin with P like the painted icons but are built without Painted and stay
    // Picture.
    row.tag.kind = IconKind::PaintBox;
    return row;
}

// Needed where the command id alone does not say what a click should do. "Panf" and "Pzruck" both
// carry CommandId::Undo; the first is given IconAction::UndoAll and the second IconAction::Undo,
// so code that looked only at the item could not tell them apart.
constexpr PanelIconRow Step(PanelIconRow row, IconAction action) {
    row.action = action;
    return row;
}

// Marks an icon that leaves its panel open. Of all the rows only "Pschatt", the shading icon in
// the project table, is wrapped in it; the others keep the default of the row type.
constexpr PanelIconRow KeepsOpen(PanelIconRow row) {
    row.keepsPanelOpen = true;
    return row;
}

// The array length is deduced from the rows, so adding an icon needs no count to be changed. The
// panel id is repeated in every row and has to agree with the Panels row that refers to the table;
// a row moved to another table needs its id changed too. Here the tags 0 to 11 match the
// positions.
constexpr auto Figures = std::to_array<PanelIconRow>({
    Icon("Istrecke", P::Objects2D, 0, "Strecke", "segment", CommandId::Segment),
    Icon("Iquadr", P::Objects2D, 1, "Quadrat", "square", CommandId::Square),
    Icon("Irecht", P::Objects2D, 2, "Rechteck", "rectangle", CommandId::Rectangle),
    Icon("Iregpoly", P::Objects2D, 3, "regelm. Vieleck", "regular polygon", CommandId::RegularPolygon),
    Icon("Ispline", P::Objects2D, 4, "Polygon, Spline", "polygon, spline", CommandId::PolygonSpline),
    Icon("Ikrei", P::Objects2D, 5, "Kreis", "circle", CommandId::Circle),
    Icon("Isegm", P::Objects2D, 6, "Kreissegment, Kreisbogen", "circle segment, arc", CommandId::CircleSegment),
    Icon("Isek", P::Objects2D, 7, "Kreissektor, Kreisbogen", "circle sector, arc", CommandId::CircleSector),
    Icon("Iell", P::Objects2D, 8, "Ellipse", "ellipse", CommandId::Ellipse),
    Icon("Iparab", P::Objects2D, 9, "Parabelsegment, Parabelbogen", "parabola segment, arc", CommandId::Parabola),
    Icon("Iraster", P::Objects2D, 10, "Raster", "grid", CommandId::Grid),
    Icon("Ihyp", P::Objects2D, 11, "Hyperbelsegment, Hyperbelbogen", "hyperbola segment, arc", CommandId::Hyperbola),
});

// The tags jump from 1 to 3, so a tag is not an index: "Irechtpyr" is the third element, at index
// 2, but has tag 3. Find a row by comparing tags, not by subscripting. The umlauts sit in ordinary
// narrow literals, so the compiler has to read the file in the encoding it is saved in;
// PanelIconHint passes the bytes on unconverted.
constexpr auto BasicSolids = std::to_array<PanelIconRow>({
    Icon("Iwuerf", P::BasicSolids, 0, "Würfel", "cube", CommandId::Cube),
    Icon("Iquader", P::BasicSolids, 1, "Quader", "box", CommandId::Cuboid),
    Icon("Irechtpyr", P::BasicSolids, 3, "rechteckige Pyramide", "rectangular pyramid", CommandId::RectangularPyramid),
    Icon("Iregpr", P::BasicSolids, 4, "regelmäßiges Prisma", "regular prism", CommandId::RegularPrism),
    Icon("Iregpyr", P::BasicSolids, 5, "regelmäßige Pyramide", "regular pyramid", CommandId::RegularPyramid),
    Icon("Idrehz", P::BasicSolids, 6, "Drehzylinder", "cylinder", CommandId::Cylinder),
    Icon("Idrehkeg", P::BasicSolids, 7, "Drehkegel", "cone", CommandId::Cone),
    Icon("Ikug", P::BasicSolids, 8, "Kugel, Halbkugel", "sphere, hemisphere", CommandId::Sphere),
    Icon("Ipunkt", P::BasicSolids, 9, "Punkt (x,y,z)", "point (x,y,z)", CommandId::PointXYZ),
    Icon("Ikoord", P::BasicSolids, 10, "Koordinatenachsen", "coordinate axes", CommandId::CoordinateAxes),
    Icon("Itext", P::BasicSolids, 11, "Textobjekt erstellen", "create text object", CommandId::NewTextObject),
});

// One of three tables whose openers name the same menu, Objects3DMenu, beside BasicSolids and
// Surfaces. The menu id therefore does not lead back to a single panel; the panel id does.
constexpr auto SpecialSolids = std::to_array<PanelIconRow>({
    Icon("Ikeil", P::SpecialSolids, 0, "Keil", "wedge", CommandId::Wedge),
    Icon("Iwsp", P::SpecialSolids, 1, "Würfel spezial", "special cube", CommandId::SpecialCube),
    Icon("Iregp", P::SpecialSolids, 2, "reguläre Polyeder", "regular polyhedra", CommandId::RegularPolyhedra),
    Icon("Idach", P::SpecialSolids, 3, "Satteldach, Walmdach", "gable roof, hip roof", CommandId::Roofs),
    Icon("Idrehpa", P::SpecialSolids, 4, "Drehparaboloid", "paraboloid of revolution",
         CommandId::ParaboloidOfRevolution),
    Icon("Itor", P::SpecialSolids, 5, "Torus", "torus", CommandId::Torus),
});

// The array is called Surfaces, but its panel id is FurtherSurfaces, one of the two for which
// CutInBasicModule returns true. Long rows break between the German and the English text; the
// comma there matters, because two adjacent literals without it would be joined into one and the
// row would be an argument short.
constexpr auto Surfaces = std::to_array<PanelIconRow>({
    Icon("Idrehf", P::FurtherSurfaces, 0, "Drehfläche", "surface of revolution", CommandId::SurfacesOfRevolution),
    Icon("Izylf", P::FurtherSurfaces, 1, "Zylinder-, Prismenfläche, lineare Extrusion",
         "cylindrical, prismatic surface, linear extrusion", CommandId::CylinderSurfaces),
    Icon("Ikegf", P::FurtherSurfaces, 2, "Kegel-, Pyramidenfläche, lineare Extrusion",
         "conical, pyramidal surface, linear extrusion", CommandId::ConeSurfaces),
    Icon("Ischiebf", P::FurtherSurfaces, 3, "Schiebfläche, allg. Extrusion", "translational surface, general extrusion",
         CommandId::TranslationSurfaces),
    Icon("Iraumk", P::FurtherSurfaces, 4, "Raumkurve x(t), y(t), z(t)", "space curve x(t), y(t), z(t)",
         CommandId::SpaceCurves),
    Icon("Ifxy", P::FurtherSurfaces, 5, "Fläche z = f(x,y)", "surface z = f(x,y)", CommandId::FunctionSurfaces),
    Icon("Ifuv", P::FurtherSurfaces, 6, "Fläche x=x(u,v), y=y(u,v), z=z(u,v)", "surface x=x(u,v), y=y(u,v), z=z(u,v)",
         CommandId::ParametricSurfaces),
    Icon("Ischrf", P::FurtherSurfaces, 7, "Schraubfläche", "helicoidal surface", CommandId::HelicalSurfaces),
    Icon("Irohr", P::FurtherSurfaces, 8, "Profilfläche", "profile surface", CommandId::ProfileSurfaces),
    Icon("Ihp", P::FurtherSurfaces, 9, "HP - Fläche", "hyperbolic paraboloid", CommandId::HyperbolicParaboloid),
    Icon("Ikon", P::FurtherSurfaces, 10, "Regelfläche, Konoid", "ruled surface, conoid", CommandId::Conoid),
    Icon("Itors", P::FurtherSurfaces, 11, "Torse", "developable surface", CommandId::Developable),
    Icon("Ivb", P::FurtherSurfaces, 12, "Verbindungstorse", "connecting developable", CommandId::ConnectingDevelopable),
    Icon("Ifrei", P::FurtherSurfaces, 13, "Freiformfläche", "free-form surface", CommandId::FreeFormSurfaces),
});

// Several names differ from one in Surfaces by a single letter: "Ischieb" is the translation here
// and "Ischiebf" the translational surface there, likewise "Idreh" and "Idrehf". FindPanelIcon
// compares whole names, so a dropped letter finds a different icon instead of failing.
constexpr auto Transformations = std::to_array<PanelIconRow>({
    Icon("Iskal", P::Transform, 0, "Skalieren (x,y,z)", "scale (x,y,z)", CommandId::ScaleXYZ),
    Icon("Ischieb", P::Transform, 1, "Schieben", "translate", CommandId::Translate),
    Icon("Idreh", P::Transform, 2, "Drehen um Achse", "rotate about an axis", CommandId::Rotate),
    Icon("Iskalxy", P::Transform, 3, "Skalieren (x,y) in Höhe z", "scale (x,y) at height z", CommandId::ScaleXY),
    Icon("Ispieg", P::Transform, 4, "Spiegeln an Ebene", "reflect in a plane", CommandId::ReflectInPlane),
    Icon("Izen", P::Transform, 5, "zentrische Streckung", "central dilation", CommandId::ScaleAboutCentre),
    Icon("Ischer", P::Transform, 6, "Scherung, Verschieben in Höhe z", "shear, translate at height z",
         CommandId::Shear),
    Icon("Ischraub", P::Transform, 7, "Verschrauben", "screw motion", CommandId::HelicalMotion),
    Icon("Ibeweg", P::Transform, 8, "Bewegen", "move", CommandId::MoveAndAlign),
    Icon("Imatr", P::Transform, 9, "Matrix", "matrix", CommandId::MatrixTransform),
});

// Mixes both kinds, and here the tag number alone is not unique: "Pfhinzu" is PaintBox 17 and
// "izerl" is Picture 17. A lookup must compare kind and tag together, and taking Painted off
// "Pfhinzu" would make the two collide. Tag 22 is unused. From "izerl" on, the tag is one less
// than the index, until "fzerl" has 23 for both.
constexpr auto Modelling = std::to_array<PanelIconRow>({
    Painted(Icon("Pver", P::Modelling, 0, "Volumenmodelle, Vereinigung", "solids, union", CommandId::Union)),
    Painted(Icon("Pdiff", P::Modelling, 1, "Volumenmodelle, Differenz", "solids, difference", CommandId::Difference)),
    Painted(
        Icon("Pdur", P::Modelling, 2, "Volumenmodelle, Durchschnitt", "solids, intersection", CommandId::Intersection)),
    Painted(Icon("Pall", P::Modelling, 3, "zusammenfassen, alle Schnittpunkte und -kanten",
                 "combine, all intersection points and edges", CommandId::CombineAllIntersections)),
    Icon("Isort", P::Modelling, 4, "Kurve sortieren, säubern", "sort and clean a curve", CommandId::SortAndCleanCurve),
    Painted(Icon("PKentf", P::Modelling, 5, "Kanten entfernen", "remove edges", CommandId::RemoveEdges)),
    Painted(Icon("Pfentf", P::Modelling, 6, "Flächen entfernen", "remove faces", CommandId::RemoveFaces)),
    Painted(Icon("Ptrenn", P::Modelling, 7, "trennen, ebener Schnitt", "split, plane cut", CommandId::CutByPlane)),
    Painted(Icon("Pnetz", P::Modelling, 8, "Netz", "net", CommandId::Net)),
    Painted(Icon("PKl", P::Modelling, 9, "Klebelaschen", "glue tabs", CommandId::GlueTabs)),
    Painted(Icon("Pkllo", P::Modelling, 10, "Klebelaschen löschen", "delete glue tabs", CommandId::DeleteGlueTabs)),
    Icon("Ibohrz", P::Modelling, 11, "Volumenmodelle, Bohrung zylindrisch", "solids, cylindrical boring",
         CommandId::BoreCylindrical),
    Icon("Ibohrp", P::Modelling, 12, "Volumenmodelle, Bohrung prismatisch, längs Kurve",
         "solids, prismatic boring along a curve", CommandId::BorePrismaticAlongCurve),
    Icon("Ibohrrp", P::Modelling, 13, "Volumenmodelle, Bohrung regelm. prismatisch", "solids, regular prismatic boring",
         CommandId::BoreRegularPrismatic),
    Icon("Ifask", P::Modelling, 14, "Volumenmodelle, Kante fasen, abrunden", "solids, chamfer or round an edge",
         CommandId::ChamferEdge),
    Icon("Ifase", P::Modelling, 15, "Volumenmodelle, Ecke fasen", "solids, chamfer a vertex", CommandId::ChamferCorner),
    Icon("Ifasall", P::Modelling, 16, "Volumenmodelle, alle Ecken fasen", "solids, chamfer all vertices",
         CommandId::ChamferAllCorners),
    Painted(Icon("Pfhinzu", P::Modelling, 17, "Flächen hinzufügen", "add faces", CommandId::AddFaces)),
    Icon("izerl", P::Modelling, 17, "Objekt in Strecken zerlegen", "split object into segments",
         CommandId::DecomposeIntoEdges),
    Icon("Ptrennku", P::Modelling, 18, "trennen, längs Kurve", "split along a curve", CommandId::CutAlongCurve),
    Icon("Pumriss", P::Modelling, 19, "Polygone, gemeinsamer Umriss", "polygons, common outline",
         CommandId::CommonOutline),
    Icon("Pber", P::Modelling, 20, "Polygone, geschlossenen Bereich festlegen", "polygons, define a closed region",
         CommandId::CommonArea),
    Icon("Peckeab", P::Modelling, 21, "Polygon, Ecken abrunden", "polygon, round corners",
         CommandId::RoundPolygonCorners),
    Icon("fzerl", P::Modelling, 23, "Objekt in Flächen zerlegen", "split object into faces",
         CommandId::DecomposeIntoFaces),
});

// Every row is painted; a new one written without the wrapper would silently be of kind Picture.
// Hints are not keys: "Strecke" and "segment" also label "Istrecke" in Figures, which runs
// CommandId::Segment, whereas "Pmstrecke" here runs CommandId::MeasureSegment.
constexpr auto Measuring = std::to_array<PanelIconRow>({
    Painted(Icon("Pmpunkt", P::Measure, 0, "Punkt", "point", CommandId::MeasurePoint)),
    Painted(Icon("Pmstrecke", P::Measure, 1, "Strecke", "segment", CommandId::MeasureSegment)),
    Painted(Icon("Pmebene", P::Measure, 2, "Fläche", "face", CommandId::MeasureFace)),
    Painted(Icon("Pmabst", P::Measure, 3, "Abstand Punkt-Gerade", "distance point - line",
                 CommandId::MeasureDistancePointLine)),
    Painted(Icon("Pmgemein", P::Measure, 4, "Abstand zweier Geraden", "distance of two lines",
                 CommandId::MeasureDistanceLineLine)),
    Painted(Icon("Pmabsteb", P::Measure, 5, "Abstand Punkt-Ebene", "distance point - plane",
                 CommandId::MeasureDistancePointPlane)),
    Painted(Icon("Pmwig1g2", P::Measure, 6, "Winkel zweier Geraden", "angle of two lines",
                 CommandId::MeasureAngleOfTwoLines)),
    Painted(Icon("Pmwie1e2", P::Measure, 7, "Winkel zweier Ebenen", "angle of two planes",
                 CommandId::MeasureAngleOfTwoPlanes)),
    Painted(Icon("Pmwigeb", P::Measure, 8, "Winkel Gerade - Ebene", "angle line - plane",
                 CommandId::MeasureAngleLinePlane)),
});

// Some commands can be reached from two panels, so a command id does not identify one icon.
// "Poeff" runs OpenProject like "Pprojoeff" in the project table, and "Ptexneu" runs NewTextObject
// like "Itext" among the basic solids. When one of these commands changes, check both rows, as
// their hints are written separately.
constexpr auto ObjectIcons = std::to_array<PanelIconRow>({
    Painted(Icon("POinfo", P::Objects, 0, "Objektinformationen anzeigen", "show object information",
                 CommandId::ShowObjectInformation)),
    Painted(Icon("POdupl", P::Objects, 1, "Objekt(e) duplizieren", "duplicate object(s)", CommandId::DuplicateObjects)),
    Painted(Icon("POaus", P::Objects, 2, "Objekte ausblenden", "hide objects", CommandId::FadeOutObjects)),
    Painted(Icon("POrest", P::Objects, 3, "Rest ausblenden", "hide the rest", CommandId::FadeOutTheRest)),
    Painted(Icon("POein", P::Objects, 4, "alle Objekte einblenden", "show all objects", CommandId::FadeInAllObjects)),
    Painted(Icon("POloesch", P::Objects, 5, "Objekte löschen", "delete objects", CommandId::DeleteObjects)),
    Painted(Icon("Pofarb", P::Objects, 6, "Objektfarbe ändern", "change object colour", CommandId::ChangeObjectColour)),
    Painted(
        Icon("Psflf", P::Objects, 7, "Seitenflächenfarbe ändern", "change face colour", CommandId::ChangeFaceColour)),
    Painted(Icon("Pspei", P::Objects, 8, "Objekt speichern unter...", "save object as...", CommandId::SaveObjectAs)),
    Painted(Icon("Poeff", P::Objects, 9, "Objekt hinzufügen (öffnen)", "add object (open)", CommandId::OpenProject)),
    Painted(Icon("Ptransp", P::Objects, 10, "Transparenz einstellen(VRML-Export)", "set transparency (VRML export)",
                 CommandId::ChangeTransparency)),
    Painted(Icon("PPaus", P::Objects, 11, "alle PUNKT - Objekte ausblenden", "hide all POINT objects",
                 CommandId::FadeOutAllPoints)),
    Painted(Icon("PPloe", P::Objects, 12, "alle PUNKT - Objekte löschen", "delete all POINT objects",
                 CommandId::DeleteAllPoints)),
    Painted(
        Icon("Ptexaus", P::Objects, 13, "Textobjekte ausblenden", "hide text objects", CommandId::FadeOutTextObjects)),
    Painted(
        Icon("Ptexloe", P::Objects, 14, "Textobjekte löschen", "delete text objects", CommandId::DeleteTextObjects)),
    Painted(Icon("Ptexaen", P::Objects, 15, "Textobjekt ändern", "change text object", CommandId::ChangeTextObject)),
    Painted(Icon("Ptexein", P::Objects, 16, "alle Textobjekte einblenden", "show all text objects",
                 CommandId::FadeInAllTextObjects)),
    Painted(Icon("Ptexneu", P::Objects, 17, "neues Textobjekt erstellen", "create new text object",
                 CommandId::NewTextObject)),
    Painted(Icon("Plst", P::Objects, 18, "Linienstärke ändern", "change line width", CommandId::ChangeLineWidth)),
    Painted(
        Icon("Pgruw", P::Objects, 19, "in andere Gruppe wechseln", "move to another layer", CommandId::ChangeLayer)),
    Painted(
        Icon("PFdupl", P::Objects, 20, "Seitenfläche(n) duplizieren", "duplicate face(s)", CommandId::DuplicateFaces)),
});

// The undo steps follow the rules of the Edit menu's undo and redo items.
constexpr auto ProjectIcons = std::to_array<PanelIconRow>({
    Painted(Icon("Pneuproj", P::Project, 0, "neu beginnen, neues Projekt", "start again, new project",
                 CommandId::NewProject)),
    Painted(Icon("Pprojoeff", P::Project, 1, "Projekt öffnen, hinzufügen", "open or add a project",
                 CommandId::OpenProject)),
    Painted(Icon("Pprojspei", P::Project, 2, "Projekt speichern ", "save project", CommandId::SaveProject)),
    Painted(Icon("Pdruck", P::Project, 3, "Zeichnung drucken", "print drawing", CommandId::PrintDrawing)),
    KeepsOpen(Painted(Icon("Pschatt", P::Project, 4, "Färben, schattieren", "colour, shade", CommandId::Shade))),
    Painted(Icon("Pwrl", P::Project, 5, "VRML - Export", "VRML export", CommandId::ExportVrml)),
    Painted(Icon("Pemf", P::Project, 6, "Export als Windows Metafile", "export as Windows metafile",
                 CommandId::ExportMetafile)),
    Painted(Icon("Pdxf", P::Project, 7, "Export als DXF - File (Autocad 2D)", "export as DXF file (Autocad 2D)",
                 CommandId::ExportDxf)),
    Painted(Icon("Pbmp", P::Project, 8, "Export als Windows Bitmapgrafik", "export as Windows bitmap",
                 CommandId::ExportBitmap)),
    Painted(Icon("Pzwisch", P::Project, 9, "Zeichnung -> Windows Zwischenablage (EMF)", "drawing -> clipboard (EMF)",
                 CommandId::CopyDrawingToClipboard)),
    Painted(Icon("PBKS", P::Project, 10, "Benutzerkoordinatensysteme verwalten und aktivieren",
                 "manage and activate user coordinate systems", CommandId::UserCoordinateSystems)),
    Painted(Icon("Pvar", P::Project, 11, "Variable für Variantenkonstruktionen und Animationen verwalten",
                 "manage variables for variant constructions and animations", CommandId::VariablesAndAnimations)),
    Painted(Icon("pprot", P::Project, 12, "Protokoll editieren", "edit protocol", CommandId::EditProtocol)),
    Painted(Icon("Plesez", P::Project, 13, "Lesezeichen verwalten und verwenden", "manage and use bookmarks",
                 CommandId::Bookmarks)),
    Step(Painted(Icon("Panf", P::Project, 14, "zurück an den Anfang", "back to the start", CommandId::Undo)),
         IconAction::UndoAll),
    Step(Painted(Icon("Pvor", P::Project, 15, "einen Schritt nachvor", "one step forward", CommandId::Redo)),
         IconAction::Redo),
    Step(Painted(Icon("Pzruck", P::Project, 16, "einen Schritt zurück", "one step back", CommandId::Undo)),
         IconAction::Undo),
    Painted(Icon("Pneuz", P::Project, 17, "neu zeichnen", "redraw", CommandId::Redraw)),
    Painted(Icon("Pgru", P::Project, 18, "Gruppen(Layer) Management", "layer management", CommandId::LayersManagement)),
    Painted(Icon("Pjpg", P::Project, 19, "Export als jpg - Datei", "export as jpg file", CommandId::ExportJpeg)),
    Painted(Icon("PPng", P::Project, 20, "Export als png - Datei", "export as png file", CommandId::ExportPng)),
    Painted(Icon("Pstl", P::Project, 21, "Export als stl - Datei (3D-Drucker)", "export as stl file (3D printer)",
                 CommandId::ExportStl)),
    Painted(Icon("Pdfx", P::Project, 22, "Funktionswerte", "function values", CommandId::FunctionValues)),
    Painted(Icon("PU3D", P::Project, 23, "U3D - Export", "U3D export", CommandId::ExportU3d)),
});

// The icons "trimmg1g2" and "rund" are the ones that the second pair of texts in this table's
// Panels row refers to. They are not neighbours: their tags are 4 and 6, with "Iebxkurve" at 5
// between them, so the second heading does not cover one unbroken run of tags.
constexpr auto Intersections = std::to_array<PanelIconRow>({
    Icon("Iebxgerade", P::Intersections, 0, "Ebene x Gerade", "plane x line", CommandId::IntersectPlaneAndLine),
    Icon("Igxkurve", P::Intersections, 1, "Gerade x Kurve", "line x curve", CommandId::IntersectLineAndCurve),
    Icon("Ikurvexk", P::Intersections, 2, "Kurve x Kurve", "curve x curve", CommandId::IntersectCurves),
    Icon("Iebxeb", P::Intersections, 3, "Ebene x Ebene", "plane x plane", CommandId::IntersectPlanes),
    Icon("trimmg1g2", P::Intersections, 4, "trimmen", "trim", CommandId::TrimLines),
    Icon("Iebxkurve", P::Intersections, 5, "Ebene x Kurve", "plane x curve", CommandId::IntersectPlaneAndCurve),
    Icon("rund", P::Intersections, 6, "abrunden", "round", CommandId::RoundLines),
});

// This array and the enumerator P::Lines share a name without clashing, because the enumerator is
// written with its type in front. In the Panels row both appear: P::Lines is the key and plain
// Lines is this table. The same holds for several of the other tables.
constexpr auto Lines = std::to_array<PanelIconRow>({
    Icon("IpargP", P::Lines, 0, "Parallele zu g durch P", "parallel to g through P", CommandId::ParallelToLine),
    Icon("Iparabst", P::Lines, 1, "Parallele zu g, Abstand", "parallel to g, distance", CommandId::ParallelAtDistance),
    Icon("Inormg", P::Lines, 2, "Normale auf g durch P", "perpendicular to g through P",
         CommandId::PerpendicularToLine),
    Icon("Iwink", P::Lines, 3, "Winkelsymmetralen", "angle bisectors", CommandId::AngleBisectors),
    Icon("Istrecks", P::Lines, 4, "Streckensymmetrale", "perpendicular bisector", CommandId::SegmentBisector),
    Icon("Inormalaufeb", P::Lines, 5, "Normale auf Ebene durch P", "normal to a plane through P",
         CommandId::NormalToPlane),
    Icon("Igemein", P::Lines, 6, "Gemeinlot", "common perpendicular", CommandId::CommonPerpendicular),
    Icon("Iaenddist", P::Lines, 7, "Streckenlänge ändern", "change segment length", CommandId::ChangeSegmentLength),
    Icon("Imerkm", P::Lines, 8, "Kantenmerkmal ändern", "change edge attribute", CommandId::ChangeEdgeCharacteristic),
});

// "InormebP" and "Inormebg" differ only in the last letter but run different commands: the first
// sets a plane through a point normal to a line, the second a plane through a line normal to a
// plane. The capital P counts, since names are compared with case.
constexpr auto Planes = std::to_array<PanelIconRow>({
    Icon("Ipareb", P::Planes, 0, "Parallelebene durch P", "parallel plane through P", CommandId::ParallelPlane),
    Icon("Iparebabst", P::Planes, 1, "Parallelebene, Abstand", "parallel plane, distance",
         CommandId::ParallelPlaneAtDistance),
    Icon("InormebP", P::Planes, 2, "Normalebene durch P auf Gerade", "normal plane through P to a line",
         CommandId::NormalPlaneThroughPointToLine),
    Icon("Inormebg", P::Planes, 3, "Normalebene durch g auf Ebene", "normal plane through g to a plane",
         CommandId::NormalPlaneThroughLineToPlane),
    Icon("Isym", P::Planes, 4, "Symmetrieebene", "plane of symmetry", CommandId::SymmetryPlane),
});

// The hints are pure symbols and equal in both languages, so PanelIconHint gives the same text for
// these four icons whatever language is passed.
constexpr auto Circles = std::to_array<PanelIconRow>({
    Icon("Ikr3P", P::Circles, 0, "P1, P2, P3", "P1, P2, P3", CommandId::CircleThreePoints),
    Icon("Ikrp1p2t", P::Circles, 1, "P1, P2, t", "P1, P2, t", CommandId::CircleTwoPointsLine),
    Icon("Ikrt1t2p", P::Circles, 2, "t1, t2, P", "t1, t2, P", CommandId::CircleTwoLinesPoint),
    Icon("Ikrt1t2t3", P::Circles, 3, "t1, t2, t3", "t1, t2, t3", CommandId::CircleThreeLines),
});

// Kept apart from Circles with tags that start again at 0, so tag 0 means "Ikr3P" there and
// "Ikrp1p2k" here; the panel id in the tag separates them. The spelling of the names varies
// between "Ik", "IKr" and "IKR" and has to be copied exactly.
constexpr auto TangentCircles = std::to_array<PanelIconRow>({
    Icon("Ikrp1p2k", P::TangentCircles, 0, "P1, P2,  Kurve", "P1, P2, curve", CommandId::CircleTwoPointsCurve),
    Icon("Ikrt1t2k", P::TangentCircles, 1, "t1, t2, Kurve", "t1, t2, curve", CommandId::CircleTwoLinesCurve),
    Icon("IkrtPk", P::TangentCircles, 2, "t, P, Kurve", "t, P, curve", CommandId::CircleLinePointCurve),
    Icon("IKRpc1c2", P::TangentCircles, 3, "P, Kurve1, Kurve2", "P, curve1, curve2", CommandId::CirclePointTwoCurves),
    Icon("IKrtc1c2", P::TangentCircles, 4, "t, Kurve1, Kurve2", "t, curve1, curve2", CommandId::CircleLineTwoCurves),
    Icon("Ikc1c2c3", P::TangentCircles, 5, "Kurve1, Kurve2, Kurve3", "curve1, curve2, curve3",
         CommandId::CircleThreeCurves),
});

// Tags 0 to 3 are the tangents, 4 and 5 the normals. That split is what the second pair of texts,
// "Normale" and "Normal", in the Panels row stands for, so a new tangent icon placed after the
// normals would no longer fit the two headings.
constexpr auto Tangents = std::to_array<PanelIconRow>({
    Icon("ItanginP", P::Tangents, 0, "Tangente in P", "tangent at P", CommandId::TangentAtPoint),
    Icon("ItangausP", P::Tangents, 1, "Tangente aus P an Kurve", "tangent from P to a curve",
         CommandId::TangentFromPoint),
    Icon("Itangparg", P::Tangents, 2, "Tangente parallel g an Kurve", "tangent to a curve parallel to g",
         CommandId::TangentParallelToLine),
    Icon("Igemtang", P::Tangents, 3, "gemeinsame Tangente", "common tangent", CommandId::CommonTangent),
    Icon("INormaleinP", P::Tangents, 4, "Normale auf Kurve in P", "normal to a curve at P", CommandId::NormalAtPoint),
    Icon("InormaleausP", P::Tangents, 5, "Normale aus P  auf Kurve", "normal from P to a curve",
         CommandId::NormalFromPoint),
});

// The shortest table, with two rows. Tables of different lengths are different array types, which
// is why code outside reaches them through the icons member of a Panels row and not by array type.
constexpr auto Conics = std::to_array<PanelIconRow>({
    Icon("Ipar14", P::Conics, 0, "Parabel P1,P2,P3,P4", "parabola P1,P2,P3,P4", CommandId::ParabolaFourPoints),
    Icon("Ikgschn15", P::Conics, 1, "Kegelschnitt P1,P2,P3,P4,P5", "conic P1,P2,P3,P4,P5", CommandId::ConicFivePoints),
});

// "Ipara" is also the beginning of "Iparab" in Figures and "Iparabst" in Lines. These stay
// distinct because the lookup tests for equality, not for a common beginning.
constexpr auto CurvesFromCurves = std::to_array<PanelIconRow>({
    Icon("Ipara", P::CurvesFromCurves, 0, "Parallelkurve", "offset curve", CommandId::OffsetCurve),
    Icon("Ievo", P::CurvesFromCurves, 1, "Evolvente", "involute", CommandId::Involute),
    Icon("Ippoly", P::CurvesFromCurves, 2, "Parallelpolygon", "offset polygon", CommandId::OffsetPolygon),
});

// What the German texts call "Gruppe" is a layer in the English texts and in the command ids. Two
// icons resemble ones in ObjectIcons but act on layers: "Ils" has the same hint as "Plst", yet it
// runs ChangeLayerLineWidth where "Plst" runs ChangeLineWidth, and "Ifarbe" runs ChangeLayerColour
// where "Pofarb" runs ChangeObjectColour.
constexpr auto GroupIcons = std::to_array<PanelIconRow>({
    Icon("Igrneu", P::Groups, 0, "neue Gruppe", "new layer", CommandId::NewLayer),
    Icon("Igruakt", P::Groups, 1, "Gruppe aktivieren", "activate layer", CommandId::ActivateLayer),
    Icon("Igrumb", P::Groups, 2, "Gruppe umbenennen", "rename layer", CommandId::RenameLayer),
    Icon("Igraus", P::Groups, 3, "Gruppe ausblenden", "hide layer", CommandId::FadeOutLayer),
    Icon("Igrrest", P::Groups, 4, "restliche Gruppen ausblenden", "hide the other layers",
         CommandId::FadeOutOtherLayers),
    Icon("Igrein", P::Groups, 5, "Gruppe einblenden", "show layer", CommandId::FadeInLayer),
    Icon("Igrloe", P::Groups, 6, "Gruppe löschen", "delete layer", CommandId::DeleteLayer),
    Icon("Igrwechs", P::Groups, 7, "Gruppe wechseln", "change layer", CommandId::SwitchLayer),
    Icon("Igrspei", P::Groups, 8, "Gruppe speichern", "save layer", CommandId::SaveLayer),
    Icon("Ifarbe", P::Groups, 9, "Farbe ändern", "change colour", CommandId::ChangeLayerColour),
    Icon("Ils", P::Groups, 10, "Linienstärke ändern", "change line width", CommandId::ChangeLayerLineWidth),
    Icon("Itransp", P::Groups, 11, "Transparenz (VRML) einstellen", "set transparency (VRML)",
         CommandId::SetLayerTransparency),
    Icon("Isperr", P::Groups, 12, "Gruppe sperren", "lock layer", CommandId::LockLayer),
    Icon("Ientsp", P::Groups, 13, "Gruppe entsperren", "unlock layer", CommandId::UnlockLayer),
});

// Chosen by the length of the icon table: tables of up to seven icons use Two and those of nine or
// more use Three. Intersections with 7 rows gets Two, Measuring with 9 gets Three, and no table
// has exactly eight.
constexpr int Two = 2;
constexpr int Three = 3;

// One row per panel, tying its id to its window name, its texts in both languages and its icon
// table. The second pair of texts is empty except for Intersections and Tangents. Titles do not
// identify a panel, as Circles and TangentCircles are both "Kreis"; use the id. A table left out
// here is invisible to FlyoutPanelOf and FindPanelIcon, even though its rows compile.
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

// Rows with A::OpenPanel name a panel, and each of the 18 panels has exactly one such opener. The
// three others, "Ierwpf", "STanim" and "STkonstr", hold std::nullopt, so test the optional before
// using it. The order differs from Panels: Groups is tenth here and last there, so match them by
// panel id and not by index. The numbers 0 to 20 occur once each but do not follow the row order:
// "ST2D" comes first with 7, while "Ischnitt" has 0.
const auto Openers = std::to_array<OpenerRow>({
    {"ST2D", "2D", "2D", 7, A::OpenPanel, P::Objects2D, CommandId::Objects2DMenu, false, false},
    {"ST3D", "3D-g", "3D-b", 8, A::OpenPanel, P::BasicSolids, CommandId::Objects3DMenu, false, false},
    {"ST3Ds", "3D-s", "3D-s", 15, A::OpenPanel, P::SpecialSolids, CommandId::Objects3DMenu, false, false},
    {"ST3Dw", "3D-w", "3D-m", 16, A::OpenPanel, P::FurtherSurfaces, CommandId::Objects3DMenu, false, false},
    {"STtransf", "transf", "transf", 9, A::OpenPanel, P::Transform, CommandId::TransformMenu, false, false},
    {"STmodell", "modell", "model", 13, A::OpenPanel, P::Modelling, CommandId::ModellingMenu, false, false},
    {"STinfo", "Info", "Info", 10, A::OpenPanel, P::Measure, CommandId::EditMenu, false, false},
    {"STobjekt", "Objekt", "Object", 11, A::OpenPanel, P::Objects, CommandId::EditMenu, false, false},
    {"STproj", "Projekt", "Project", 17, A::OpenPanel, P::Project, CommandId::FileMenu, false, false},
    {"Stgruppe", "Gruppen", "Layers", 19, A::OpenPanel, P::Groups, CommandId::FileMenu, false, false},
    {"Ierwpf", "", "", 14, A::ToggleExtendedSnap, std::nullopt, CommandId::OptionsMenu, false, false},
    {"STanim", "anim", "anim", 18, A::StartAnimation, std::nullopt, CommandId::None, false, false},
    {"STkonstr", "konstr", "constr", 12, A::ToggleConstructionIcons, std::nullopt, CommandId::EditMenu, false, false},
    {"Ischnitt", "", "", 0, A::OpenPanel, P::Intersections, CommandId::EditMenu, true, false},
    {"Igerade", "", "", 1, A::OpenPanel, P::Lines, CommandId::EditMenu, true, true},
    {"Iebene", "", "", 2, A::OpenPanel, P::Planes, CommandId::EditMenu, true, false},
    {"Ikreis", "", "", 3, A::OpenPanel, P::Circles, CommandId::EditMenu, true, true},
    {"Ikreis2", "", "", 4, A::OpenPanel, P::TangentCircles, CommandId::EditMenu, true, false},
    {"Itang", "", "", 5, A::OpenPanel, P::Tangents, CommandId::EditMenu, true, true},
    {"Ikegschn", "", "", 20, A::OpenPanel, P::Conics, CommandId::EditMenu, true, false},
    {"Iparku", "", "", 6, A::OpenPanel, P::CurvesFromCurves, CommandId::EditMenu, true, false},
});

}  // namespace

// Gives a view of the static table, not a copy, so it is cheap to call and its rows stay valid
// while the program runs. Rows come in table order, not sorted by their number, and "STanim" has
// CommandId::None as its menu.
std::span<const OpenerRow> ToolColumnOpeners() { return Openers; }

// Lists all panels, including the two for which CutInBasicModule is true; nothing is filtered
// here, so a caller that wants them left out has to ask for each row's panel.
std::span<const FlyoutPanelRow> FlyoutPanels() { return Panels; }

// Searches by id, so the order of Panels may change freely. The reference points into the static
// table and may be kept. Should an id ever occur twice, the first row would win.
const FlyoutPanelRow& FlyoutPanelOf(ToolPanel panel) {
    // Bound by reference because the row itself is returned; a copy made by the loop would be gone
    // once the function ends. For P::Groups the search passes 17 rows and returns the eighteenth.
    for (const FlyoutPanelRow& row : Panels)
        if (row.panel == panel) return row;
    // Reached when an id has no row, for instance a new ToolPanel value added without extending
    // Panels. A reference cannot express "not found", so a gap in the table ends in an exception
    // and not in an empty result.
    throw std::logic_error("unknown tool panel");
}

// Finds an icon by its exact, case-sensitive name across all panels. Openers and panel names are
// not searched: "Ikrei" gives the circle icon of the 2D table, but "Ikreis" is an opener and gives
// null. A name used twice would always lead to the first row in Panels order, so new names must be
// unique over all tables, not just within their own.
const PanelIconRow* FindPanelIcon(std::string_view name) {
    // Both loops bind by reference, since the address of the element is handed out. With a copied
    // icon the pointer would refer to a local that no longer exists.
    for (const FlyoutPanelRow& panel : Panels)
        for (const PanelIconRow& icon : panel.icons)
            if (icon.name == name) return &icon;
    // An unknown name is an ordinary answer here, unlike in FlyoutPanelOf, which throws; callers
    // have to test the pointer before using it.
    return nullptr;
}

// The returned view refers to the literal behind the row, so it stays valid even if the row passed
// in was a temporary copy.
std::string_view PanelIconHint(const PanelIconRow& icon, int32_t language) {
    // Only 0 selects English. Any other number, negative ones included, falls back to German, so
    // there is no error for an unknown language.
    return language == 0 ? icon.english : icon.german;
}

// Decided by panel, not by menu: FurtherSurfaces gives true while SpecialSolids gives false,
// although the openers of both name Objects3DMenu. A new ToolPanel value gives false until it is
// added here. The function only answers the question and leaves the tables as they are.
bool CutInBasicModule(ToolPanel panel) { return panel == P::FurtherSurfaces || panel == P::Transform; }

}  // namespace kiv
