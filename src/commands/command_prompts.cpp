/*
 * Holds the prompts, questions and messages of the commands as three constant tables of English
 * and German pairs. An entry is known by its table and position alone, which the mark behind it
 * repeats, so A24 is element 24 of the first table. Inserting or removing a pair shifts the ones
 * after it to other commands; the empty pairs keep later positions in place. CommandPrompt picks
 * the language and appends the cancel ending, so a prompt passed to it must not carry that ending
 * itself. A missing pair at the end would compile and read as empty, while a surplus one would not
 * compile.
 */
#include "commands/command_prompts.h"

namespace kiv {

// Each pair is English, then German; the texts stand as the users know them,
// their spelling included. Entries no command shows are empty.

const std::array<TextPair, 64> CommandPromptsA{{
    {"Distance: ", "Abstand: "},  // A0
    {"Foot: ", "Fusspunkt: "},  // A1
    {"Foot 1: ", "Fusspunkt 1: "},  // A2
    {"Foot 2: ", "Fusspunkt 2: "},  // A3
    {"Angle: ", "Winkel: "},  // A4
    {"PLANE of construction:select LINE or 1.POINT in the plane",  // A5
     "Konstruktionsebene:wähle KANTE oder 1.PUNKT der Ebene"},
    {"ANY INTERSECTIONS:", "zusammenfassen (alle Schnittkanten):"},  // A6
    {"", ""},  // A7
    {"", ""},  // A8
    {"", ""},  // A9
    {"MOVE: select source P1", "BEWEGEN: wähle Urbild P1..."},  // A10
    {"MOVE: select destination Q1 of P1...", "BEWEGEN: wähle Bildpunkt Q1 von P1..."},  // A11
    {"MOVE: select source P2", "BEWEGEN: wähle Urbild P2..."},  // A12
    {"MOVE: select destination Q2 of P2...", "BEWEGEN: wähle Bildpunkt Q2 von P2..."},  // A13
    {"MOVE: select source P3", "BEWEGEN: wähle Urbild P3..."},  // A14
    {"MOVE: select destination Q3 of P3...", "BEWEGEN: wähle Bildpunkt Q3 von P3..."},  // A15
    {"", ""},  // A16
    {"DELETE OBJECT(S):", "OBJEKT(E) LÖSCHEN:"},  // A17
    {"Really delete all?", "Wirklich alles löschen ?"},  // A18
    {"FADE OUT OBJECT(S):", "OBJEKT(E) AUSBLENDEN:"},  // A19
    {"fade out the other objects:", "die anderen Objekte ausblenden:"},  // A20
    {"CHANGE COLOR of an OBJECT:", "OBJEKTFARBE ÄNDERN:"},  // A21
    {"CHANGE Line thickness of an OBJECT:", "LINIENSTÄRKE ÄNDERN:"},  // A22
    {"CHANGE TRANSPARENCY (Vrml) of an OBJECT:", "TRANSPARENZ(Vrml) ÄNDERN:"},  // A23
    {"MEASURE: select point(s)", "AUSWERTEN: wähle Punkt(e)"},  // A24
    {"MEASURE: select edge or 1.point of the edge", "MESSEN: wähle Kante oder 1.Punkt der Kante"},  // A25
    {"CHANGE CHARACTERISTIC: select edge or 1.point of the edge",  // A26
     "MERKMAL ÄNDERN: wähle Kante oder 1.Punkt der Kante"},
    {"MEASURE: select edge or 1.point of the plane", "MESSEN: wähle Kante oder 1.Punkt der Ebene"},  // A27
    {"COPY OBJECT(S):", "OBJEKT(E) KOPIEREN:"},  // A28
    {"keep layer?", "Gruppe beibehalten?"},  // A29
    {"EVALUATE:", "AUSWERTEN:"},  // A30
    {"DECOMPOSE(edges):", "ZERLEGEN(Kanten):"},  // A31
    {"DECOMPOSE(Facets):", "ZERLEGEN(Flächen):"},  // A32
    {"ANY PROJECTION: direction // line: select line segment or 1.point...",  // A33
     "SEITENRISS: Projektionsrichtung // zu Strecke: wähle Strecke oder 1.Punkt..."},
    {"PROJECTION: direction perpendicular to line segment:",  // A34
     "SEITENRISS: Projektionsrichtung normal zu Strecke:"},
    {"PROJECTION: direction perpendicular to a plane",  // A35
     "SEITENRISS: Projektionsrichtung normal zu einer Ebene:"},
    {"Save OBJECT", "OBJEKT speichern:"},  // A36
    {" a color name must not be\ra part of the object name.",  // A37
     " ein Farbname kann nicht\rTeil des Objektnamens sein."},
    {"no browser installed!", "kein Browser installiert!"},  // A38
    {"Distance point-line: select POINT", "Abstand Punkt-Gerade: wähle PUNKT"},  // A39
    {"Distance point-line: select LINE or 1.point of the LINE",  // A40
     "Abstand Punkt-Gerade: wähle GERADE oder 1.Punkt der GERADEN"},
    {"Distance point-plane: select POINT", "Abstand Punkt-Ebene: wähle PUNKT"},  // A41
    {"Distance point-plane: select LINE or 1.POINT of the plane",  // A42
     "Abstand Punkt-Ebene: wähle Kante oder 1.PUNKT der Ebene"},
    {"Distance line-line: select 1.LINE or POINT of the line",  // A43
     "Abstand Gerade-Gerade: wähle 1.GERADE oder PUNKT der Geraden"},
    {"Distance line-line: select 2.LINE or POINT of the line",  // A44
     "Abstand Gerade-Gerade: wähle 2.GERADE oder PUNKT der Geraden"},
    {"Angle between line-line: select 1.LINE or POINT of the line",  // A45
     "Winkel Gerade-Gerade: wähle 1.GERADE oder PUNKT der Geraden"},
    {"Angle between line-line: select 2.LINE or POINT of the line",  // A46
     "Winkel Gerade-Gerade: wähle 2.GERADE oder PUNKT der Geraden"},
    {"Angle between plane-plane: select LINE or POINT of 1.plane",  // A47
     "Winkel Ebene-Ebene: wähle KANTE oder PUNKT der 1.Ebene"},
    {"Angle between plane-plane: select LINE or 1.POINT of the 2. plane",  // A48
     "Winkel Ebene-Ebene: wähle KANTE oder 1.PUNKT der 2.Ebene"},
    {"Angle between line-plane: select LINE or POINT on the line,",  // A49
     "Winkel Gerade-Ebene: wähle GERADE oder PUNKT der Geraden"},
    {"Angle between line-plane: select LINE or 1.POINT in the plane",  // A50
     "Winkel Gerade-Ebene: wähle KANTE oder 1.PUNKT der Ebene"},
    {"Cutting plane with line: select LINE or POINT on the line",  // A51
     "Schnitt Ebene mit Gerade: wähle GERADE oder PUNKT der Geraden"},
    {"Cutting plane with line: select LINE or 1.POINT in the plane",  // A52
     "Schnitt Ebene mit Gerade: wähle KANTE oder 1.PUNKT der Ebene"},
    {"Line is (nearly) parallel to plane.", "Gerade ist (fast) parallel zur Ebene"},  // A53
    {"Cutting plane with plane: select LINE or 1.POINT in the 1.plane",  // A54
     "Schnitt Ebene mit Ebene: wähle KANTE oder 1.PUNKT der 1.Ebene"},
    {"Cutting plane with plane: select LINE or 1.POINT in the 2.plane",  // A55
     "Schnitt Ebene mit Ebene: wähle KANTE oder 1.PUNKT der 2.Ebene"},
    {"The planes are (nearly) parallel.", "Die Ebenen sind (fast) parallel."},  // A56
    {"Perpendicular line to plane: select POINT", "Normale auf Ebene: wähle PUNKT"},  // A57
    {"Perpendicular line to plane: select LINE or 1.POINT in the plane",  // A58
     "Normale auf Ebene: wähle KANTE oder 1. PUNKT der Ebene"},
    {"Perpendicular line to plane: select plane,", "Normale auf Ebene: wähle Ebene,"},  // A59
    {"Parallel line to LINE: select POINT", "Parallele zu Gerade: wähle PUNKT"},  // A60
    {"Parallel line to LINE: select LINE or 1.POINT of the LINE",  // A61
     "Parallele zu Gerade: wähle GERADE oder 1.PUNKT der GERADEN"},
    {"POINT is (nearly) point of LINE", "PUNKT liegt (fast) auf der GERADEN."},  // A62
    {"Parallel line to LINE (distance): select LINE or 1.POINT of the LINE",  // A63
     "Parallele zu Gerade (Abstand): wähle GERADE oder 1.PUNKT der GERADEN"},
}};

// Equal texts here are separate entries: B29, B32 and B35 read the same, as do B0 and B2, so a new
// wording has to be made in each. From B52 on many entries are fragments, openings that end in a
// blank and bare nouns to follow them: B53 and B56 together read "Circle P1,P2,P3: select POINT".
// Trimming the blank of such an opening would run the words together. The nouns of the opening B62
// begin with B63 and go on in the next table, so these two tables have to be changed together.
const std::array<TextPair, 64> CommandPromptsB{{
    {"LINE must be in construction plane.", "GERADE muss in der Konstruktionsebene liegen."},  // B0
    {"Symmetrical LINE: select LINE or 1.POINT of the LINE",  // B1
     "Streckensymmetrale: wähle GERADE oder 1.PUNKT der GERADEN"},
    {"LINE must be in construction plane.", "GERADE muss in der Konstruktionsebene liegen."},  // B2
    {"Perpendicular line to LINE: select POINT", "Normale auf Gerade: wähle PUNKT"},  // B3
    {"Perpendicular line to LINE: select LINE or 1.POINT of the LINE",  // B4
     "Normale auf Gerade: wähle GERADE oder 1.PUNKT der GERADEN"},
    {"POINT is (nearly) point of LINE", "PUNKT liegt (fast) auf der GERADEN"},  // B5
    {"select point in plane of construction", "wähle Punkt in der Konstruktionsebene"},  // B6
    {"Join with a plane: select the plane", "Verbinden: wähle die Ebene"},  // B7
    {"Crossing Point line with curve: select CURVE", "Schnittpunkt Gerade x Kurve: wähle KURVE"},  // B8
    {"Crossing Point line with curve: select LINE", "Schnittpunkt Gerade x Kurve: wähle GERADE"},  // B9
    {"Crossing point plane with curve: select CURVE", "Schnittpunkt Ebene x Kurve: wähle KURVE"},  // B10
    {"Crossing point plane with curve: select PLANE", "Schnittpunkt Ebene x Kurve: wähle EBENE"},  // B11
    {"Crossing Point curve with curve: select CURVE", "Schnittpunkt Kurve x Kurve: wähle KURVE"},  // B12
    {"select POINT of a curve", "Tangente in P: wähle PUNKT auf Kurve"},  // B13
    {"Perpendicular line:select POINT of a curve", "Normale in P: wähle PUNKT auf Kurve"},  // B14
    {"Tangent line from point: select POINT", "Tangente aus P: wähle PUNKT"},  // B15
    {"Tangent line from point: select CURVE", "Tangente aus P: wähle KURVE"},  // B16
    {"Perpendicular line from point: select POINT", "Normale aus P: wähle PUNKT"},  // B17
    {"Perpendicular line from point: select CURVE", "Normale aus P: wähle KURVE"},  // B18
    {"", ""},  // B19
    {"Tangent parallel to LINE: select CURVE", "Parallele zu Gerade: wähle KURVE"},  // B20
    {"Tangent parallel to LINE: select LINE or 1.POINT of the LINE",  // B21
     "Tangente parallel zu Gerade: wähle GERADE oder 1.PUNKT der GERADEN"},
    {"common tangent of 2 curves: select 1.CURVE", "Gemeinsame Tangente: wähle 1.KURVE"},  // B22
    {"common tangent of 2 curves: select 2.CURVE", "Gemeinsame Tangente: wähle 2.KURVE"},  // B23
    {"offset curve: select CURVE", "Parallelkurve: wähle KURVE"},  // B24
    {"evolvent CURVE, select start point on the curve", "Evolvente, wähle Startpunkt auf Kurve"},  // B25
    {"offset POLYGON, select polygon", "Parallelpolygon, wähle Polygon"},  // B26
    {"Symmetrical lines of angle: select 1.LINE or 1.POINT of 1.LINE",  // B27
     "Winkelsymmetralen: wähle 1.GERADE oder 1.PUNKT der 1.GERADEN"},
    {"Symmetrical lines of angle: select 2.LINE or 1.POINT of the 2.LINE",  // B28
     "Winkelsymmetralen: wähle 2.GERADE oder 1.PUNKT der 2.GERADEN"},
    {"LINES are (nearly) identical or they do not cross.",  // B29
     "GERADEN sind (fast) identisch oder schneiden sich nicht."},
    {"trim: select 1.LINE", "trimmen: wähle 1.GERADE"},  // B30
    {"trim: select 2.LINE", "trimmen: wähle 2.GERADE"},  // B31
    {"LINES are (nearly) identical or they do not cross.",  // B32
     "GERADEN sind (fast) identisch oder schneiden sich nicht."},
    {"round: select 1.LINE", "abrunden: wähle 1.GERADE"},  // B33
    {"round: select 2.LINE", "abrunden: wähle 2.GERADE"},  // B34
    {"LINES are (nearly) identical or they do not cross.",  // B35
     "GERADEN sind (fast) identisch oder schneiden sich nicht."},
    {"Perpendicular between lines: select 1.LINE or 1.POINT of 1.LINE",  // B36
     "Gemeinlot: wähle 1.GERADE oder 1.PUNKT der 1.GERADEN"},
    {"Perpendicular between lines: select 2.LINE or 1.POINT of the 2.LINE",  // B37
     "Gemeinlot: wähle 2.GERADE oder 1.PUNKT der 2.GERADEN"},
    {"LINES are (nearly) parallel or distance is (nearly) 0.",  // B38
     "GERADEN sind (fast) parallel oder Abstand ist (fast) 0."},
    {"Perpendicular plane to LINE: select POINT", "Normalebene auf GERADE: wähle PUNKT"},  // B39
    {"Perpendicular plane to LINE: select LINE or 1.POINT of the LINE",  // B40
     "Normalebene auf GERADE: wähle GERADE oder 1.PUNKT der GERADEN"},
    {"Perpendicular plane through LINE to PLANE:select LINE or 1.POINT of the LINE",  // B41
     "Normalebene durch GERADE auf EBENE:wähle GERADE oder 1.PUNKT der GERADEN"},
    {"Perpendicular plane through LINE to PLANE:select LINE or 1.POINT in the plane",  // B42
     "Normalebene durch GERADE auf EBENE:wähle KANTE oder 1.PUNKT der Ebene"},
    {"LINE is (nearly) perpendicular to PLANE", "Die GERADE ist (fast) normal zur EBENE."},  // B43
    {"Plane of Symmetry: select LINE or 1.POINT of the LINE",  // B44
     "Symmetrieebene: wähle GERADE oder 1.PUNKT der GERADEN"},
    {"Parallel plane to plane: select POINT", "Parallele Ebene zu Ebene: wähle PUNKT"},  // B45
    {"Parallel plane to plane: select LINE or 1.POINT in the plane",  // B46
     "Parallele Ebene zu Ebene: wähle KANTE oder 1. PUNKT der Ebene"},
    {"Parallel plane to plane: select plane,", "Parallele Ebene zu Ebene: wähle Ebene,"},  // B47
    {"POINT is (nearly) in PLANE.", "PUNKT liegt (fast) in der EBENE."},  // B48
    {"Parallel plane to plane: select LINE or 1.POINT in the plane",  // B49
     "Parallele Ebene zu Ebene: wähle KANTE oder 1. PUNKT der Ebene"},
    {"Parallel plane to plane: select plane,", "Parallele Ebene zu Ebene: wähle Ebene,"},  // B50
    {"Sort CURVE:", "Kurve sortieren,säubern:"},  // B51
    {"Circle P1,P2,curve: select ", "Kreis P1,P2,Kurve: wähle "},  // B52
    {"Circle P1,P2,P3: select ", "Kreis durch P1,P2,P3: wähle "},  // B53
    {"Circle P1,P2,t: select ", "Kreis P1,P2,t: wähle "},  // B54
    {"CURVE", " KURVE"},  // B55
    {"POINT", "PUNKT"},  // B56
    {"tangent LINE t", "TANGENTE t"},  // B57
    {"Circle P,curve1,curve 2: select ", "Kreis P,Kurve1,Kurve 2: wähle "},  // B58
    {"CURVE 1", " KURVE 1"},  // B59
    {"CURVE 2", " KURVE 2"},  // B60
    {"POINT", "PUNKT"},  // B61
    {"Circle t,curve1,curve 2: select ", "Kreis t,Kurve1,Kurve 2: wähle "},  // B62
    {"CURVE 1", " KURVE 1"},  // B63
}};

// C0 and C1 carry on the nouns of B62: with C0 it reads "Circle t,curve1,curve 2: select CURVE 2".
// C2 is an opening again, and its endings bring their own verb: with C6 it reads "Circle t, P,
// curve: select CURVE". C16 and C18 end in "select " and need a noun such as C17 behind them. This
// table is shorter than the other two, with C18 as its last valid index. The size is part of the
// array's type, so a declaration of the table must change along with it when a pair is added.
const std::array<TextPair, 19> CommandPromptsC{{
    {"CURVE 2", " KURVE 2"},  // C0
    {"TANGENT LINE", "TANGENTE"},  // C1
    {"Circle t, P, ", "Kreis t, P, "},  // C2
    {"curve: select tangent or 1.POINT", "Kurve: wähle Tangente oder 1. PUNKT"},  // C3
    {"curve: select tangentT", "Kurve: wähle Tangente"},  // C4
    {"curve: select P", "Kurve: wähle Punkt P"},  // C5
    {"curve: select CURVE", "Kurve: wähle KURVE"},  // C6
    {"select tangent t1 or 1.POINT of t1", "wähle Tangente t1 oder 1. PUNKT von t1"},  // C7
    {"select tangent t2 or 1.POINT of t2", "wähle Tangente t2 oder 1. PUNKT von t2"},  // C8
    {"select tangent t3 or 1.POINT of t3", "wähle Tangente t3 oder 1. PUNKT von t3"},  // C9
    {"select t1", "wähle t1"},  // C10
    {"select t2", "wähle t2"},  // C11
    {"select t3", "wähle t3"},  // C12
    {"curve: select CURVE", "Kurve: wähle KURVE"},  // C13
    {" select POINT P", "wähle PUNKT P"},  // C14
    {"POINT", "PUNKT"},  // C15
    {"Parabola P1,P2,P3,P4: select ", "Parabel durch P1,P2,P3,P4: wähle "},  // C16
    {"POINT", "PUNKT"},  // C17
    {"conic section P1,P2,P3,P4,P5: select ", "Kegelschnitt P1,P2,P3,P4,P5: wähle "},  // C18
}};

}  // namespace kiv
