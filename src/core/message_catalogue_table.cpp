// The numbered messages of the program, English and German side by side.
// The wording is the program's own; only plain misspellings are mended;
// "\n" breaks a message into lines.

#include "core/message_catalogue.h"

namespace kiv {

// Rows are found by position alone: MessageTextIn never reads the number field, so a row inserted
// or removed in the middle shifts the texts of all later numbers. With MessageCount = 301, a
// surplus row does not compile, while a missing one leaves a zeroed last row whose null texts come
// out empty. Adjacent literals join into one text, so the comma between English and German
// matters: without it both merge into the English field and German becomes null. The header's
// extern declaration gives this const array external linkage; without that include it would be
// local to this source.
const MessageRow MessageCatalogue[MessageCount] = {
    {0,
     "The cubic splines are in the points of the polygon\n"
     "C2 - continuous. The splines have identical tangent\n"
     "and curvature in the points of the polygon. (0)",
     "Die Näherungsparabeln pi(x) sind in den Stütz-\n"
     "punkten C2 - stetig. Sie stimmen in den Stütz-\n"
     "punkten in Tangentenrichtung und Krümmung überein. (0)"},
    {1,
     "x,y,z : Coordinates of the center point H.\n"
     "The main projection line s connects H with\n"
     "the viewpoint Z. The plane of the perspective\n"
     "image plane is perpendicular to s in H. (1)",
     "x,y,z : Koordinaten des Hauptpunktes H.\n"
     "Der Hauptsehstrahl s verbindet H mit\n"
     "dem Augpunkt Z. Die Bildebene des\n"
     "Zentralrisses steht in H normal auf s. (1)"},
    {2,
     "You can not save the bitmap - graphic.\n"
     "Perhaps, there is not enough memory. (2)",
     "Die Bitmap-Grafik kann nicht gespeichert\n"
     "werden. Zu wenig Speicherplatz? (2)"},
    {3,
     "You can not save the metafile - graphic.\n"
     "Perhaps there is not enough memory or\n"
     "the output file will be used by another\n"
     "program(3): ",
     "Die Metafile-Grafik kann nicht gespeichert\n"
     "werden. Zu wenig Speicherplatz oder die\n"
     "Ausgabedatei wird von einem anderen Programm\n"
     "benützt(3): "},
    {4,
     "The angles L and B define the direction s\n"
     "of the projection  in the coordinate system:\n"
     "L = angle(s`,x-axis)   B = angle(s,s`)\n"
     "s` is the plan view of s in the xy-plane. (4)",
     "Die Winkel L und B legen die Projektions-\n"
     "richtung s im Koordinatensystem fest:\n"
     "L = Winkel(s`,x-Achse)   B = Winkel(s,s`)\n"
     "s` ist der Grundriss von s in der xy-Ebene. (4)"},
    {5,
     "If you use negative values to define the\n"
     "dimensions of an object, the object will\n"
     "be positioned in the appropriate part\n"
     "of the coordinate system. (5)",
     "Werden negative Werte für die Abmessungen\n"
     "eines Objektes verwendet, so wird das Objekt\n"
     "im entsprechenden Teil des Koordinaten-\n"
     "systems angeordnet. (5)"},
    {6,
     "You can not print the bitmap - graphic.\n"
     "Perhaps there is not enough memory\n"
     "to save the temporary print file. (6)",
     "Die Bitmap-Grafik kann nicht gedruckt werden.\n"
     "Zu wenig Speicherplatz zum Zwischenspeichern? (6)"},
    {7,
     "n = 8,12,16,...32,36,40,....\n"
     "The surface of a (semi)sphere (paraboloid) is\n"
     "approximated along the equator by n trapeziums. (7)",
     "n = 8,12,16,...32,36,40,....\n"
     "Die Oberfläche einer (Halb)Kugel (eines Paraboloids)\n"
     "wird längs des Äquators durch n Trapeze angenähert. (7)"},
    {8,
     "A translation by the vector v = (x,y,0) will\n"
     "concern all the points with the z-coordinate z.\n"
     "A translation by the vector c/z * v will\n"
     "concern all other points with the z-coordinate c. (8)",
     "Eine Verschiebung um den Vektor v = (x,y,0) betrifft\n"
     "alle Punkte mit der z-Koordinate z.\n"
     "Eine Verschiebung um den Vektor c/z * v betrifft\n"
     "alle anderen Punkte mit der z-Koordinate c. (8)"},
    {9,
     "To flatten an object you have to use\n"
     "a view method with one image plane. (9)",
     "Zum Abwickeln eines Objektes ist eine\n"
     "Abbildungsmethode mit einer Bildebene zu wählen. (9)"},
    {10,
     "Choose a fitting directory to save the drawing.\n"
     "Menu: Dias - directory. (10)",
     "Wähle ein geeignetes Verzeichnis zum Speichern der Zeichnung.\n"
     "Menü: Dias - VERZEICHNIS. (10)"},
    {11,
     "The angle must be between 0 and 360 degrees. (11)",
     "Der Winkel muß zwischen 0 und 360 Grad liegen. (11)"},
    {12,
     "The images of all edges (lines) are points.\n"
     "Instead of the actual view method\n"
     "the AXO - view method is used. (12)",
     "Alle Kanten sind projizierend.\n"
     "An Stelle der gewünschten Abbildung\n"
     "wird mit einer AXO fortgesetzt. (12)"},
    {13,
     "infoFKL: a data error occurred. (13)",
     "infoFKL: ein Datenfehler ist aufgetreten. (13)"},
    {14,
     "Edit the protocol or\n"
     "correct the variable. (14)",
     "Bearbeite das Protokoll oder\n"
     "korrigiere die Variable. (14)"},
    {15,
     "The selected object is not a flattened object.\n"
     "Looking for will be continued after closing\n"
     "the window. (15)",
     "Das gewählte Objekt ist kein abgewickeltes Objekt.\n"
     "Die Suche wird nach dem Schließen\n"
     "des Fensters fortgesetzt. (15)"},
    {16,
     "At least one point has no perspective\n"
     "image. Increase the distance ZH !\n"
     "Settings in menu\n"
     "Views - Definitions - Perspective. (16)",
     "Mindestens ein Punkt hat kein perspektives\n"
     "Bild. Vergrößere den Abstand ZH !\n"
     "Einstellung im Menü\n"
     "Ansicht - Definitionen - Zentralriss. (16)"},
    {17,
     "In the plane fixed by the distances must\n"
     "not be any other corners of the object.\n"
     "Exception: convex objects.\n"
     "Round: only convex objects. (17)",
     "In der durch die Abstände festgelegten Ebene\n"
     "dürfen keine weiteren Ecken des Objektes liegen.\n"
     "Ausnahme: konvexe Objekte.\n"
     "Abrunden: nur konvexe Objekte. (17)"},
    {18,
     "It depends on the length of the edge\n"
     "if a trapezium or a triangular mounting\n"
     "link will be produced. (18)",
     "Von der Länge der Kante hängt es ab,\n"
     "ob eine trapezförmige oder eine dreieckige\n"
     "Klebelasche erzeugt wird. (18)"},
    {19,
     "Inner edge. Mounting link? (19)",
     "Innenkante. Lasche? (19)"},
    {20,
     "The selected (one of the selected) object(s)\n"
     "is blocked or it is not a solid model.\n"
     "Try it with the menu\n"
     "MODELLING - all intersections. (20)",
     "Das gewählte (eines der gewählten) Objekt(e)\n"
     "ist gesperrt oder ist kein Volumenmodell.\n"
     "Versuche es mit dem Menüpunkt\n"
     "MODELLIEREN - alle Schnittkanten. (20)"},
    {21,
     "You cannot fade out the \n"
     "complete project. (21)",
     "Es können nicht alle Objekte\n"
     "ausgeblendet werden. (21)"},
    {22,
     "You can do \"borings\" by using a view method\n"
     "with one image plane (G,A,K or AXO).\n"
     "The cross-section of the \"borer\" (prism)\n"
     "you have to draw is parallel to the image plane.\n"
     "The edges of the \"borer\" are perpendicular\n"
     "the image plane. (22)",
     "\"Bohrungen\" sind mit einer Abbildungsmethode\n"
     "mit einer Bildebene (G,A,K oder AXO) möglich.\n"
     "Der Querschnitt des \"Bohrers\" (Prisma)\n"
     "wird parallel zur Bildebene gezeichnet.\n"
     "Die Kanten des \"Bohrers\" stehen normal\n"
     "auf die Bildebene. (22)"},
    {23,
     "Facets in the same plane or edges on the same\n"
     "line! Further use of the result can lead to\n"
     "unpredictable situations. You can avoid this by \n"
     "little changing the position of the involved\n"
     "objects. There is no problem  using the menu\n"
     "MODELLING - all intersections. (23)",
     "Seitenflächen in derselben Ebene oder\n"
     "Kanten auf derselben Geraden!\n"
     "Die weitere Verwendung des Ergebnisses\n"
     "kann zu unvorhersehbaren Situationen führen.\n"
     "Abhilfe schafft eine geringe Lageänderung\n"
     "der beteiligten Objekte.\n"
     "Kein Problem gibt es mit dem Menüpunkt\n"
     "MODELLIEREN - alle Schnittkanten. (23)"},
    {24,
     "n = 1, 2, 3, ...(24)",
     "n = 1, 2, 3, ...(24)"},
    {25,
     "You can cut CORNERs or EDGEs only\n"
     "from solid models. (25)",
     "Das Abschneiden von ECKEN oder KANTEN\n"
     "ist nur bei VOLUMSMODELLEN möglich. (25)"},
    {26,
     "The selected line is not an\n"
     "edge of an object. (26)",
     "Die gewählte Strecke ist\n"
     "nicht Objektkante. (26)"},
    {27,
     "You try to delete all the edges of an object.\n"
     "Use menu Edit- delete object(s). (27)",
     "Alle  Objektkanten  sollen entfernt werden.\n"
     "Menüpunkt \"BEARBEITEN OBJEKT(E) löschen\"\n"
     "verwenden. (27)"},
    {28,
     "The defined distances a1, a2 and a3\n"
     "do not fix a section plane. (28)",
     "Die gewählten Abstände a1, a2 und a3\n"
     "definieren keine Schnittebene. (28)"},
    {29,
     "One distance is too large.\n"
     "The section plane does cross other\n"
     "edges as the selected edges. (29)",
     "Ein Abstand ist zu groß.\n"
     "Die Schnittebene schneidet nicht nur\n"
     "die gewählten Kanten. (29)"},
    {30,
     "The section plane is undefined.\n"
     "This should not occur. (30)",
     "Schnittebene nicht definiert.\n"
     "Dürfte eigentlich nicht eintreten. (30)"},
    {31,
     "Angle xnyn > 90 degrees! (31)",
     "Winkel xnyn > 90 Grad! (31)"},
    {32,
     "All corners of the object are translated\n"
     "by the vector (trans_x, trans_y, trans_z). (32)",
     "Alle Ecken des Objektes werden um den Vektor\n"
     "(trans_x, trans_y, trans_z) verschoben. (32)"},
    {33,
     "The selected printer is not a color printer.\n"
     "Only gray-shadings are printed correctly.\n"
     "Do you want to print? (33)",
     "Der gewählte Drucker ist kein Farbdrucker.\n"
     "Nur Graustufen werden richtig gedruckt.\n"
     "Soll gedruckt werden? (33)"},
    {34,
     "If variables are used in the project\n"
     "and if they are deleted the projects using \n"
     "variables cannot work correctly.\n"
     "Still delete the variables? (34)",
     "Werden im Projekt Variablen verwendet\n"
     "und werden diese gelöscht, so arbeiten\n"
     "Projekte mit Variablen nicht mehr richtig.\n"
     "Variablen trotzdem löschen? (34)"},
    {35,
     "The rotation axis is the z-axis. The (selected)\n"
     "meridian is attached to the WKS.\n"
     "The meridian must not cross the rotation axis.\n"
     "There is no test on self crossing. (35)",
     "Die Drehachse ist die z-Achse. Der (gewählte)\n"
     "Meridian ist an das WKS gebunden.\n"
     "Der Meridian darf die Drehachse nicht schneiden.\n"
     "Auf Selbstdurchdringung wird nicht geprüft. (35)"},
    {36,
     "The selected lines do not fit\n"
     "to a corner of an object. (36)",
     "Die gewählten Kanten bilden\n"
     "keine Körperecke. (36)"},
    {37,
     "This is not an edge of an object! (37)",
     "Keine Objektkante! (37)"},
    {38,
     "Plane facet does not exist.\n"
     "Select another point or line. (38)",
     "Seitenfläche  nicht  definiert.\n"
     "Wähle anderen Punkt oder Kante. (38)"},
    {39,
     "As name of the parameter you have to use t.\n"
     "(reserved variable).\n"
     "Number m: the curve will be fit by a polygon\n"
     "with m lines. You can use a curve as\n"
     "generating curve or profile or path curve\n"
     "of surfaces. (39)",
     "Als Name des Parameters ist t zu verwenden.\n"
     "(reservierte Variable).\n"
     "Anzahl m: die Kurve wird durch ein Polygon\n"
     "mit m Strecken angenähert. Eine Kurve kann als\n"
     "Leitkurve, Profil- oder Schiebkurve\n"
     "von Flächen verwendet werden. (39)"},
    {40,
     "The selected point should be a member\n"
     "of the plane you want to intersect. (40)",
     "Der gewählte Punkt liegt nicht in\n"
     "der zu schneidenden Seitenfläche. (40)"},
    {41,
     "No facet (plane) is defined.\n"
     "Select another line or point. (41)",
     "Seitenfläche  nicht  definiert.\n"
     "Wähle andere Kante oder Punkt. (41)"},
    {42,
     "Rotation axle always is the z-axis. (42)",
     "Drehachse ist immer die z-Achse. (42)"},
    {43,
     "The selected edge should be a member\n"
     "of the plane you want to intersect. (43)",
     "Die gewählte Kante liegt nicht in\n"
     "der zu schneidenden Seitenfläche. (43)"},
    {44,
     "The intersection plane intersects other\n"
     "edges than the selected edges. (44)",
     "Die Schnittebene schneidet nicht nur\n"
     "die gewählten Kanten. (44)"},
    {45,
     "To fix a (symmetrical) plane, which is\n"
     "perpendicular to the actual image plane:\n"
     "after selecting 2 points press the <enter> key. (45)",
     "Zum Festlegen einer (Symmetrie-)Ebene, die\n"
     "normal zur aktuellen Bildebene steht:\n"
     "nach Wahl von 2 Punkten die <enter>-Taste drücken. (45)"},
    {46,
     "The project is to big.\n"
     "There is not enough memory. (46)",
     "Projekt wird zu umfangreich. Für die\n"
     "Objektdaten ist kein Platz mehr. (46)"},
    {47,
     "The coordinates (x,y,z) of all points are\n"
     "multiplied in the position of insertion\n"
     "by (skal_x,skal_y,skal_z). (47)",
     "Die Koordinaten (x,y,z) aller Punkte werden\n"
     "in der Einfügeposition mit\n"
     "(skal_x,skal_y,skal_z) multipliziert. (47)"},
    {48,
     "The coordinates (x,y) of all points, which\n"
     "have the z-Coordinate z are multiplied in the\n"
     "position of insertion by (x-skal,y-skal). (48)",
     "Die Koordinaten (x,y) aller Punkte mit\n"
     "der z-Koordinate z werden in der Einfüge-\n"
     "position mit (x-skal,y-skal) multipliziert. (48)"},
    {49,
     "ATTENTION: the transformed object has at least\n"
     "one facet which is not plane. The object cannot\n"
     "be used within a BOOLE modelling operation. (49)",
     "ACHTUNG: das transformierte Objekt hat\n"
     "nichtkomplanare Seitenflächen und kann für\n"
     "BOOLEsche Operationen nicht mehr verwendet werden. (49)"},
    {50,
     "During computing the VRML-file\n"
     "an error occurred. (50)",
     "Beim Erstellen der VRML-Datei\n"
     "ist ein Fehler aufgetreten. (50)"},
    {51,
     "There are no image files or the\n"
     "directory does not exist.\n"
     "Select a directory by menu\n"
     "Diapositive - Directory. (51)",
     "Keine Bilddateien vorhanden\n"
     "oder Verzeichnis existiert nicht.\n"
     "Mit dem Menüpunkt  Dias - VERZEICHNIS\n"
     "das gewünschte Verzeichnis wählen. (51)"},
    {52,
     "The radius of the middle circle \n"
     "should be larger than the radius\n"
     "meridian circle. (52)",
     "Der Radius des Mittenkreises muß\n"
     "größer sein als der Radius des\n"
     "Meridiankreises. (52)"},
    {53,
     "The selected edge does not\n"
     "have a mounting link. (53)",
     "Die gewählte Kante hat offenbar\n"
     "keine Klebelasche. (53)"},
    {54,
     "The selected name of object\n"
     "still exists in the project. (54)",
     "Der gewählte Objektname\n"
     "existiert bereits im Projekt. (54)"},
    {55,
     "Perhaps there do not exist\n"
     "any mounting links. (55)",
     "Möglicherweise gibt es keine\n"
     "Klebelasche mehr. (55)"},
    {56,
     "The flatten cannot be done. Generate\n"
     "a destination plane (e.g. raster). (56)",
     "Das Netz kann nicht erstellt werden.\n"
     "Zielebene (z.B. Raster) erzeugen. (56)"},
    {57,
     "The command lines c1 and c2 should\n"
     "define a 3D four-sided figure. (57)",
     "Die beiden Leitlinien c1 und c2 müssen\n"
     "ein räumliches Vierseit festlegen. (57)"},
    {58,
     "Source and destination must not be identical:\n"
     "eventually copy the source object. (58)",
     "Quelle kann nicht gleich dem Ziel sein:\n"
     "kopiere eventuell das Quellobjekt. (58)"},
    {59,
     "Select drawing mode in menu OPTIONS:\n"
     "\"Hidden lines as dotted lines\" or\n"
     "\"Without hidden lines\" and\n"
     "do the drawing once more. (59)",
     "Wähle im Menü OPTIONEN die Darstellung:\n"
     "\"verdeckte Kanten punktiert\" oder\n"
     "\"ohne verdeckte Kanten\" und\n"
     "zeichne nochmals. (59)"},
    {60,
     "Line segments > 0 ! (60)",
     "Teilstrecken > 0 ! (60)"},
    {61,
     "Height, angle  > 0! (61)",
     "Höhe, Winkel > 0! (61)"},
    {62,
     "The result of the modelling\n"
     "has less than 4 points. (62)",
     "Das Ergebnis des Modellierens\n"
     "hat weniger als 4 Punkte. (62)"},
    {63,
     "The result of the modelling\n"
     "has less then 6 edges. (63)",
     "Das Ergebnis des Modellierens\n"
     "hat weniger als 6 Kanten. (63)"},
    {64,
     "The result of the modelling\n"
     "has less than 4 facets. (64)",
     "Das Ergebnis des Modellierens\n"
     "hat weniger als 4 Seitenflächen. (64)"},
    {65,
     "A facet has less than 3 edges. (65)",
     "Eine Seitenfläche hat weniger als 3 Kanten. (65)"},
    {66,
     "At least one edge of a facet does not\n"
     "fit into the plane of the facet. (66)",
     "Mindestens eine Kante einer Seitenfläche liegt\n"
     "nicht in der Ebene der Seitenfläche. (66)"},
    {67,
     "At least one edge is member\n"
     "of only one plane. (67)",
     "Mindestens eine Kante gehört\n"
     "nur einer Ebene an. (67)"},
    {68,
     "Version: KIV_V19e, Feb 2022\n"
     "\n"
     "temporary files ->\n"
     "  RAM\n"
     "  not extern\n"
     "improvements by (De-)Activate\n"
     "  from menu points in case of the type\n"
     "  and account of the actual objects.\n"
     "improvements by modelling,\n"
     "  if exist very small edges.\n"
     "free-form surfaces\n"
     "  closed master polygons allowed.\n"
     "Function values\n"
     "  expansion.  (68)",
     "Version: KIV_V19e, Feb 2022\n"
     "\n"
     "temporäre Dateien ->\n"
     "  RAM\n"
     "  nicht extern\n"
     "Verbesserungen bei (De-)Aktivieren\n"
     "  von Menüpunkten je nach Typ\n"
     "  und Anzahl der aktuellen Objekte.\n"
     "Verbesserungen beim Modellieren,\n"
     "  wenn sehr kleine Kanten existieren.\n"
     "Freiformflächen\n"
     "  geschlossene Stützpolygone zulässig.\n"
     "Funktionswerte\n"
     "  Erweiterung.  (68)"},
    {69,
     "This is not a valid combination of sector angle\n"
     "and subdivisions in the sector. (69)",
     "Diese Kombination von Sektorwinkel und\n"
     "Unterteilungen im Sektor ist unzulässig. (69)"},
    {70,
     "This is not a (part of a) flatten. (70)",
     "Kann kein (Teil) Netz sein. (70)"},
    {71,
     "Invalid point.\n"
     "Is not corner of the source object. (71)",
     "Ungültiger Punkt.\n"
     "Gehört nicht dem Quellobjekt an. (71)"},
    {72,
     "Invalid point. Is not coincident\n"
     "with the plane of destination. (72)",
     "Ungültiger Punkt.\n"
     "Liegt nicht in der Zielebene. (72)"},
    {73,
     "The P1,P2 and P3 are not corners\n"
     "of one facet of the source object. (73)",
     "Die Urbilder P1,P2 und P3 liegen nicht\n"
     "in ein und derselben Seitenfläche\n"
     "des Quellobjektes! (73)"},
    {74,
     "The source object does not have any facets!\n"
     "Select another object or press <ESC>. (74)",
     "Quellobjekt hat keine Seitenflächen!\n"
     "Wähle nochmals oder beende mit <ESC>. (74)"},
    {75,
     "The option \"L\" in the menu Change\n"
     "characteristic of edges do work correctly\n"
     "only in a view method with one image plane. (75)",
     "Die Option \"L\" im Menü Kantenmerkmal\n"
     "ändern arbeitet nur bei einer Abbildungs-\n"
     "methode mit einer Bildebene korrekt. (75)"},
    {76,
     "Invalid point! Try once more\n"
     "or press <ESC>. (76)",
     "Ungültiger Punkt! Wähle nochmals\n"
     "oder beende mit <ESC>. (76)"},
    {77,
     "No or invalid or blocked object!\n"
     "Try once more or press <ESC>. (77)",
     "Kein oder ungültiges oder gesperrtes\n"
     "Objekt! Wähle nochmals oder beende mit <ESC>. (77)"},
    {78,
     "Invalid ! Try once more\n"
     "or press <ESC>. (78)",
     "Ungültig! Wähle nochmals\n"
     "oder beende mit <ESC>. (78)"},
    {79,
     "Object yet selected! (79)",
     "Objekt bereits gewählt! (79)"},
    {80,
     "MODELLING - General intersections: more\n"
     "than 1 object! (80)",
     "MODELLIEREN - allgemeine Durchdringung: mehr\n"
     "als 1 Objekt! (80)"},
    {81,
     "The points UnXnYn do not define a plane! (81)",
     "Die Punkte UnXnYn bilden keine Ebene! (81)"},
    {82,
     "The point was yet selected! (82)",
     "Der Punkt wurde schon gewählt! (82)"},
    {83,
     "The edge was yet selected! (83)",
     "Die Kante wurde schon gewählt! (83)"},
    {84,
     "Only SOLIDS are allowed.\n"
     "Looking for will be continued after closing\n"
     "the window. (84)",
     "Nur VOLUMENMODELLE sind zulässig.\n"
     "Die Suche wird nach dem Schließen\n"
     "des Fensters fortgesetzt. (84)"},
    {85,
     "The options \"L\" or \"F\" in the menus\n"
     "Delete edges or facets do work correctly\n"
     "only in a view method with one image plane. (85)",
     "Die Optionen \"L\" oder \"F\" in den Menüs\n"
     "Kanten oder Flächen entfernen arbeiten nur\n"
     "bei einer Abbildungsmethode mit einer Bildebene korrekt. (85)"},
    {86,
     " is the (reserved) name of an\n"
     "intern object. You can not use\n"
     "this name for saving the object. (86)",
     " ist der (reservierte) Name eines\n"
     "internen Objektes. Dieser Name kann nicht\n"
     "zum Speichern des Objektes verwendet werden. (86)"},
    {87,
     " Facets could not be taken to pieces. (87)",
     " Facetten konnten nicht zerlegt werden. (87)"},
    {88,
     "Declare a name. (88)",
     "Gib einen Namen an. (88)"},
    {89,
     "The installed graphics card cannot execute\n"
     "e special kind of \"floodfill\". (89)",
     "Die installierte Grafikkarte kann eine\n"
     "spezielle Art von \"floodfill\" nicht ausführen. (89)"},
    {90,
     "No printer is installed. (90)",
     "Es ist kein Drucker installiert. (90)"},
    {91,
     "Less than 2 points or\n"
     "less than 1 edge. Back. (91)",
     "Weniger als 2 Punkte oder\n"
     "weniger als 1 Kante. Zurück. (91)"},
    {92,
     "The function terms x(u,v)... will be checked\n"
     "for singularities only in the points (u,v)\n"
     "of definition. (92)",
     "Die Funktionsterme x(u,v)... werden nur in den\n"
     "Definitionspunkten (u,v) auf Singularitäten\n"
     "geprüft. (92)"},
    {93,
     " Delete an object. (93)",
     " Lösche ein Objekt. (93)"},
    {94,
     " Memory is to put in order. (94)",
     " Der Speicher ist neu zu ordnen. (94)"},
    {95,
     "The images from all edges are (nearly) points.\n"
     "Select an other view method. (95)",
     "Die Bilder aller Kanten sind (nahezu) Punkte.\n"
     "Wähle eine andere Abbildungsmethode. (95)"},
    {96,
     "Edge length or height = (nearly)0. (96)",
     "Kantenlänge oder Höhe = (nahezu)0. (96)"},
    {97,
     "The length of 1 edge = 0. (97)",
     "Die Länge von 1 Kante = 0. (97)"},
    {98,
     "Radius or height = 0. (98)",
     "Radius oder Höhe = 0. (98)"},
    {99,
     "Overdone! Declare height\n"
     "or angle. (99)",
     "Überbestimmt! Gib Höhe\n"
     "oder Winkel an. (99)"},
    {100,
     "Initial point and end point\n"
     "are (nearly) the same. (100)",
     "Anfangspunkt und Endpunkt\n"
     "sind (nahezu) gleich. (100)"},
    {101,
     "(101)The Disk in Drive is empty: ",
     "(101)Die Diskette im Laufwerk ist leer: "},
    {102,
     "(102)No Disk in Drive: ",
     "(102)Keine Diskette im Laufwerk: "},
    {103,
     "(103)Disk is not formatted. ",
     "(103)Die Diskette ist nicht formatiert. "},
    {104,
     "At least 1 Scale factor = (nearly) 0.\n"
     "Not efficient. (104)",
     "Mindestens 1 Skalierfaktor = (fast) 0.\n"
     "Nicht sinnvoll. (104)"},
    {105,
     "The selected elements do not define a plane.\n"
     "Select again or close by hitting <esc>. (105)",
     "Die gewählten Elemente bilden keine Ebene.\n"
     "Wähle nochmals oder beende mit <esc>. (105)"},
    {106,
     "Number must be an Integer. (106)",
     "Anzahl muß eine ganze Zahl sein. (106)"},
    {107,
     "Number must be > 2. (107)",
     "Anzahl muß > 2 sein. (107)"},
    {108,
     "The Name really exists! (108)",
     "Der Name existiert bereits! (108)"},
    {109,
     "n = 3,4,5,...",
     "n = 3,4,5,..."},
    {110,
     "Overdone.\n"
     "Put in Radius or Length. (110)",
     "Überbestimmt.\n"
     "Gib Radius oder Länge an. (110)"},
    {111,
     "Radius or Length or Height = 0. (111)",
     "Radius oder Länge oder Höhe = 0. (111)"},
    {112,
     "Radius > 0. (112)",
     "Radius > 0. (112)"},
    {113,
     "n=8,12,16,20,...",
     "n=8,12,16,20,..."},
    {114,
     "This combination of <(znxn)\n"
     "and <(znyn) is not supported. (114)",
     "Diese Kombination von <(znxn)\n"
     "und <(znyn) wird nicht unterstützt. (114)"},
    {115,
     "This angle YsXs\n"
     "is not supported. (115)",
     "Dieser Winkel YsXs\n"
     "wird nicht unterstützt. (115)"},
    {116,
     "Factor vx > 0! (116)",
     "Faktor vx > 0! (116)"},
    {117,
     "This angle ZsYs\n"
     "is not supported. (117)",
     "Dieser Winkel ZsYs\n"
     "wird nicht unterstützt. (117)"},
    {118,
     "vz > 0! (118)",
     "vz > 0! (118)"},
    {119,
     "-180 <= L <= 180. (119)",
     "-180 <= L <= 180. (119)"},
    {120,
     "-90 <= B <= 90. (120)",
     "-90 <= B <= 90. (120)"},
    {121,
     "Distance must be positive. (121)",
     "Distanz muß positiv sein. (121)"},
    {122,
     "Side length <> 0. (122)",
     "Seite <> 0. (122)"},
    {123,
     "Radius and Side = 0. (123)",
     "Radius und Seite = 0. (123)"},
    {124,
     "Axes > 0. (124)",
     "Halbachsen > 0. (124)"},
    {125,
     "Increment >= 0.1 (125)",
     "Schrittweite >= 0.1 (125)"},
    {126,
     "The Difference between max and min \n"
     "must be greater the 1 Increment !\n"
     "max > min. (126)",
     "Die Differenz zwischen max und min\n"
     "muß größer als 1 Schrittweite sein!\n"
     "max > min. (126)"},
    {127,
     "Select Factor > 1! (127)",
     "Wähle Faktor > 1! (127)"},
    {128,
     "Not enough memory! The system cannot\n"
     "save the User Coordinate System. (128)",
     "Zu wenig Speicherplatz! Das Benutzer-\n"
     "koordinatensystem kann nicht gespeichert werden. (128)"},
    {129,
     "No translation. Not efficient. (129)",
     "Keine Verschiebung. Nicht sinnvoll. (129)"},
    {130,
     "z <> 0 ! (130)",
     "z <> 0 ! (130)"},
    {131,
     "Scaling factor is too small. (131)",
     "Skalierungsfaktor ist zu klein. (131)"},
    {132,
     "The curve is approximated by a polygon with\n"
     "40 points. With menu \"2D-Objects, regular\n"
     "polygon\", you can define more than 40 points. (132)",
     "Die Kurve wird durch ein Polygon mit\n"
     "40 Punkten angenähert. Mit dem Menü \"2D-Objekte, regelmäßiges\n"
     "Vieleck\" können mehr als 40 Punkte festgelegt werden. (132)"},
    {133,
     "All distances must be > 0. (133)",
     "Alle Abstände müssen > 0 sein. (133)"},
    {134,
     "At least 2 of the 3 terms x(u,v), y(u,v), z(u,v)\n"
     "must contain the variables u or v. (134)",
     "Mindestens 2 der 3 Terme x(u,v), y(u,v), z(u,v)\n"
     "müssen die Variablen u oder v enthalten. (134)"},
    {135,
     "The selected object is exactly 1 edge.\n"
     "Use menu: \"Edit, Delete object\". (135)",
     "Das gewählte Objekt besteht aus genau 1 Kante.\n"
     "Verwende den Menüpunkt\n"
     "\"Bearbeiten, Objekt(e) löschen\". (135)"},
    {136,
     "Meridian not allowed. It is (nearly) in\n"
     "the [xy]-plane or (nearly) parallel. (136)",
     "Meridian unzulässig. Er liegt (nahezu) in\n"
     "der [xy]-Ebene oder (fast) parallel. (136)"},
    {137,
     "|factor| is too small! (137)",
     "|Faktor| ist zu klein! (137)"},
    {138,
     "n = 2,3,4,....",
     "n = 2,3,4,...."},
    {139,
     "Start- and end value are\n"
     "(nearly) ident. (139)",
     "Start- und Endwert sind\n"
     "(nahezu) gleich. (139)"},
    {140,
     "Number of meridians: 3,4,5,... (140)",
     "Anzahl der Meridiane: 3,4,5,...(140)"},
    {141,
     "n = 1,2,3,4,... (141)",
     "n = 1,2,3,4,... (141)"},
    {142,
     "The selected printer cannot\n"
     "print straight lines. (142)",
     "Der gewählte Drucker kann\n"
     "keine Geraden drucken. (142)"},
    {143,
     "OFFSET - x is not valid. (143)",
     "OFFSET - x ist ungültig. (143)"},
    {144,
     "OFFSET - x is missing. (144)",
     "OFFSET - x fehlt. (144)"},
    {145,
     "OFFSET - y is not valid. (145)",
     "OFFSET - y ist ungültig. (145)"},
    {146,
     "OFFSET - y is missing. (146)",
     "OFFSET - y fehlt. (146)"},
    {147,
     "Invalid number. (147)",
     "Ungültige Zahl. (147)"},
    {148,
     "missing number. (148)",
     "fehlende Zahl. (148)"},
    {149,
     "The selected Object is not\n"
     "a polygon or curve. (149)",
     "Das gewählte Objekt ist kein\n"
     "Polygon und keine Kurve. (149)"},
    {150,
     "At least 2 points..... (150)",
     "Mindestens 2 Punkte..... (150)"},
    {151,
     "If the angle between the perpendicular lines of\n"
     "neighboring facets is less than the manual\n"
     "adjusted smoothing angle, the VRML - browser will\n"
     "show the colors of the facets \"smooth shaded\". (151)",
     "Ist der Winkel zwischen den Normalen benach-\n"
     "barter Seitenflächen kleiner als der eingestellte\n"
     "Glättungswinkel, so zeigt der VRML - Browser die\n"
     "Farben der Seitenflächen \"weich schattiert\". (151)"},
    {152,
     "Trying to clean the selected polygon.\n"
     "Select wanted beginning- and endpoint, or,\n"
     "if polygon is closed, any 2 points in the\n"
     "area of the wanted result. (152)",
     "Versuch, das gewählte Polygon zu säubern.\n"
     "Wähle den gewünschten Anfangs- und Endpunkt oder,\n"
     "wenn das Polygon geschlossen ist, 2 beliebige Punkte\n"
     "im Bereich des gewünschten Ergebnisses. (152)"},
    {153,
     "If the cutting plane is parallel to\n"
     "[xy]-, [yz]- or [xz]-plane, you must\n"
     "type in the distance in field d: (153)",
     "Ist die Schnittebene parallel zur\n"
     "[xy]-, [yz]- oder [xz]-Ebene, so muß\n"
     "der Abstand im Feld d eingegeben werden: (153)"},
    {154,
     "Missing name of variable. (154)",
     "Der Name der Variablen fehlt. (154)"},
    {155,
     "There a spaces in the name of a variable. (155)",
     "Der Name einer Variablen enthält Leerzeichen. (155)"},
    {156,
     "t,u,v,w,x,y are reserved variables\n"
     "(system variables). (156)",
     "t,u,v,w,x,y sind reservierte Variablen\n"
     "(Systemvariablen). (156)"},
    {157,
     "The name of a variable must contain\n"
     "only letters and digits.\n"
     "The first character must not be a digit. (157)",
     "Ein Variablenname darf nur aus\n"
     "Buchstaben und Ziffern bestehen.\n"
     "Das erste Zeichen muß ein Buchstabe sein.\n"
     "Umlaute sind nicht zulässig. (157)"},
    {158,
     "There is no right side in\n"
     "the definition of a variable. (158)",
     "Bei der Definition einer Variablen\n"
     "fehlt die rechte Seite. (158)"},
    {159,
     "Semicolon(;) is not allowed. (159)",
     "Strichpunkt(;) nicht zulässig. (159)"},
    {160,
     "(160) Invalid definition of an range variable.\n"
     "e.g.  v = 20..40,2",
     "(160) Ungültige Definition einer Bereichsvariablen.\n"
     "z.B.  v = 20..40,2"},
    {161,
     "(161) The values in the range variable\n"
     "do not fit:  ",
     "(161) Die Werte der Bereichsvariablen\n"
     "passen nicht zusammen:  "},
    {162,
     "The definition of a variable is\n"
     "like an equation.\n"
     "\"=\" character is missing. (162)",
     "Die Definition einer Variablen ist\n"
     "wie eine Gleichung aufgebaut.\n"
     "Das Zeichen \"=\" fehlt. (162)"},
    {163,
     "The recursive definition of a variable\n"
     "(e.q: r = r + 2) is not allowed. (163)",
     "Die rekursive Definition einer Variablen\n"
     "(z.B.: r = r + 2) ist nicht zulässig. (163)"},
    {164,
     "The character \"~\" is not allowed. (164)",
     "Das Zeichen \"~\" ist nicht zulässig. (164)"},
    {165,
     "Not enough parameters! (165)",
     "Zu wenige Parameter! (165)"},
    {166,
     "Too many parameters! (166)",
     "Zu viele Parameter! (166)"},
    {167,
     "Parameter must be separated by \",\"! (167)",
     "Parameter müssen durch \",\" getrennt sein! (167)"},
    {168,
     "Parenthesis \")\" missing! (168)",
     "Klammer \")\" fehlt! (168)"},
    {169,
     "Value is not allowed! (169)",
     "Wert ist nicht zulässig! (169)"},
    {170,
     "Parenthesis \"(\" missing! (170)",
     "Klammer \"(\" fehlt! (170)"},
    {171,
     "Invalid name of a function or\n"
     "at least 1 parameter is missing. (171)",
     "ungültiger Funktionsname oder\n"
     "es fehlt mind. 1 Parameter. (171)"},
    {172,
     "Division by 0! (172)",
     "Division durch 0! (172)"},
    {173,
     "perhaps missing +,-,*,/ or 1 parameter,\n"
     "or 1 parameter is invalid! (173)",
     "eventuell fehlt +,-,*,/ oder 1 Parameter,\n"
     "oder 1 Parameter ist ungültig! (173)"},
    {174,
     "too much arithmetical\n"
     "operators or signs! (174)",
     "zu viele Rechenzeichen\n"
     "oder Vorzeichen! (174)"},
    {175,
     "The length of the translation vector is 0. (175)",
     "Der Schiebvektor hat die Länge 0. (175)"},
    {176,
     "The 3 points of source\n"
     "do not define a plane. (176)",
     "Die 3 Urpunkte bilden keine Ebene. (176)"},
    {177,
     "The 3 points of destination\n"
     "do not define a plane. (177)",
     "Die 3 Zielpunkte bilden keine Ebene. (177)"},
    {178,
     "Det = 0 or nearly 0. (178)",
     "Det = 0 oder fast 0. (178)"},
    {179,
     "The points Un, Xn and Yn do not\n"
     "define a plane. (179)",
     "Die Punkte Un, Xn und Yn\n"
     "bilden keine Ebene. (179)"},
    {180,
     "Not enough memory. (180)",
     "Zu wenig Speicherplatz. (180)"},
    {181,
     "There are less than 2 points. (181)",
     "Es gibt weniger als 2 Punkte. (181)"},
    {182,
     "Not enough memory for color data. (182)",
     "Zu wenig Speicherplatz für Farbdaten. (182)"},
    {183,
     "(183) invalid number of the first\n"
     "or last point of an edge:",
     "(183) ungültige Nummer des Anfangs-\n"
     "oder Endpunktes einer Kante:"},
    {184,
     "Data error.\n"
     "Invalid number of edges. (184)",
     "Datenfehler.\n"
     "Ungültige Anzahl der Kanten. (184)"},
    {185,
     "Data error.\n"
     "Invalid number of facets. (185)",
     "Datenfehler.\n"
     "Ungültige Anzahl der Seitenflächen. (185)"},
    {186,
     "(186) Data error.\n"
     "Invalid number of edges in a facet:\n"
     "Last correct value: ",
     "(186) Datenfehler.\n"
     "Ungültige Anzahl der Kanten einer Seitenfläche:\n"
     "Letzter korrekter Wert: "},
    {187,
     "(187) Data error.\n"
     "Invalid number of an edge.\n"
     "Last correct value: ",
     "(187) Datenfehler.\n"
     "Ungültige Nummer einer Kante.\n"
     "Letzter korrekter Wert: "},
    {188,
     "Not enough memory for data. (188)",
     "Zu wenig Speicherplatz für die Daten. (188)"},
    {189,
     "Not enough memory for data\n"
     "of Drawing. (189)",
     "Zu wenig Speicherplatz für die Daten\n"
     "der Zeichnung. (189)"},
    {190,
     "KIV is not able to compute\n"
     "this BOOLE operation. (190)",
     "KIV kann diese Durchdringung\n"
     "nicht korrekt bearbeiten. (190)"},
    {191,
     "Undefined error.\n"
     "Should not occur. (191)",
     "Undefinierter Fehler.\n"
     "Dürfte nicht eintreten. (191)"},
    {192,
     "KIV is not able to compute\n"
     "this intersection. (192)",
     "KIV kann diesen Schnitt\n"
     "nicht berechnen. (192)"},
    {193,
     "Parentheses construct not okay (193)",
     "Klammerung nicht in Ordnung (193)"},
    {194,
     "Start- and end value are (nearly)\n"
     "identical. (194)",
     "Start- und Endwert sind (nahezu)\n"
     "gleich. (194)"},
    {195,
     "The meridian object was not found. (195)",
     "Das Meridianobjekt wurde nicht gefunden. (195)"},
    {196,
     "Too many or too little parameters\n"
     "in the DEF - row. (196)",
     "Zuviele oder zuwenige Parameter\n"
     "in der DEF - Zeile. (196)"},
    {197,
     "During computing the STL-file\n"
     "an error occurred. (197)",
     "Beim Erstellen der STL-Datei\n"
     "ist ein Fehler aufgetreten. (197)"},
    {198,
     "In the object are too\n"
     "small edges. (<0.0005)\n"
     "Object not able to generate. (198)",
     "Im Objekt befinden sich zu\n"
     "kleine Kanten. (<0.0005)\n"
     "Das Objekt kann nicht erzeugt werden. (198)"},
    {199,
     "In the polygon of the curve are\n"
     "too small edges (<0.0005). (199)",
     "Im Kurvenpolygon befinden sich\n"
     "zu kleine Kanten (<0.0005). (199)"},
    {200,
     "Radius function,\n"
     "A line segment is not allowed as center curve !\n"
     "Rotational surface... (200)",
     "Radiusfunktion,\n"
     "Eine Strecke ist als Mittenkurve nicht zulässig !\n"
     "Drehfläche... (200)"},
    {201,
     "Add all intersection\n"
     "line segments as an object? (201)",
     "Alle Schnittstrecken als\n"
     "ein Objekt hinzufügen? (201)"},
    {202,
     "(202) Error in the protocol.\n"
     "Object ?...",
     "(202) Fehler im Protokoll.\n"
     "Objekt ?..."},
    {203,
     "(203) Right from \")\" are\n"
     "unnecessary characters..",
     "(203) Rechts von \")\" stehen\n"
     "überflüssige Zeichen.."},
    {204,
     "(204) Shear // yz-plane:\n"
     "x = 0 is not efficient...",
     "(204) Scherung // yz-Ebene:\n"
     "x = 0 ist nicht sinnvoll..."},
    {205,
     "(205) Shear // zx-plane:\n"
     "y = 0 is not efficient...",
     "(205) Scherung // zx-Ebene:\n"
     "y = 0 ist nicht sinnvoll..."},
    {206,
     "(206) Scaling: z = 0 is not efficient...",
     "(206) Skalierung: z = 0 ist nicht sinnvoll..."},
    {207,
     "(207) Scaling: x = 0 is not efficient...",
     "(207) Skalierung: x = 0 ist nicht sinnvoll..."},
    {208,
     "(208) Scaling : y = 0 is not efficient ...",
     "(208) Skalierung: y = 0 ist nicht sinnvoll..."},
    {209,
     "(209) Scale about a center:\n"
     "|factor| too small ...",
     "(209) Zentrische Streckung:\n"
     "|Faktor| zu klein ..."},
    {210,
     "(210) Scaling : x or y = 0 not efficient...",
     "(210) Skalierung: x oder y = 0 nicht sinnvoll..."},
    {211,
     ": transformation not valid.(211)",
     ": Transformation ist ungültig.(211)"},
    {212,
     "Close list of parameters by \")\". (212)",
     "Die Parameterliste mit \")\" abschließen. (212)"},
    {213,
     "Start the list of parameters with \"(\". (213)",
     "Die Parameterliste mit \"(\" beginnen. (213)"},
    {214,
     "Error in the DEF -  row for\n"
     "Raster - object. (214)",
     "Fehler in Rasterdefinitionszeile. (214)"},
    {215,
     "Error in the DEF - row for LINE:\n"
     "The points are (nearly) identical. (215)",
     "Fehler in der DEF - Zeile für STRECKE:\n"
     "Die Punkte sind (nahezu) gleich. (215)"},
    {216,
     "(216) Shear // xy-plane:\n"
     "z = 0 is not efficient...",
     "(216) Scherung // xy-Ebene:\n"
     "z = 0 ist nicht sinnvoll..."},
    {217,
     "The matrix is (nearly) singular.\n"
     "The result cannot be used for\n"
     "Modelling operations. (217)",
     "Die Matrix ist (nahezu) singulär.\n"
     "Das Ergebnis kann für Modellier-\n"
     "operationen nicht verwendet werden. (217)"},
    {218,
     "(218) Definition of a Variable:\n"
     "x1 = 5.3\n"
     "y1 = 3*x1\n"
     "ab = sqr(5.2/3 + x1*x1)\n"
     "\n"
     "Range variable:\n"
     "v1 = start..end,increment\n"
     "angle = 0..360,5\n"
     "dist = x1..5*x1,0.1*x1",
     "(218) Definition einer Variablen:\n"
     "x1 = 5.3\n"
     "y1 = 3*x1\n"
     "ab = sqr(5.2/3 + x1*x1)\n"
     "\n"
     "Bereichsvariable:\n"
     "v1 = Anfang..Ende,Schrittweite\n"
     "winkel = 0..360,5\n"
     "dist = x1..5*x1,0.1*x1"},
    {219,
     "The equation of the plane of a facet \n"
     "of the Object cannot be computed.\n"
     "Delete the object. (219)",
     "Die Ebenengleichung einer Seitenfläche\n"
     "des Objektes kann nicht berechnet werden.\n"
     "Lösche das Objekt. (219)"},
    {220,
     "Meridian not allowed.\n"
     "It crosses the z-axis. (220)",
     "Meridian unzulässig.\n"
     "Er schneidet die z-Achse. (220)"},
    {221,
     "Put in height or inclination!\n"
     "The ridge is parallel to x - axis. (221)",
     "Gib Höhe oder Neigung an!\n"
     "Der First ist parallel zur x - Achse. (221)"},
    {222,
     "(222) Type in height or inclination!\n"
     "Length > Width: the ridge is // x-axis.\n"
     "Length < Width: the ridge is // y-axis.\n"
     "Length = Width: tent roof.",
     "(222) Gib Höhe oder Neigung an!\n"
     "Länge > Breite: der First ist // x-Achse.\n"
     "Länge < Breite: der First ist // y-Achse.\n"
     "Länge = Breite: Zeltdach."},
    {223,
     "Type in Radius or Side length! (223)",
     "Gib Radius oder Seitenlänge an! (223)"},
    {224,
     "The selected object probable\n"
     "can be flattened automatically. (224)",
     "Das gewählte Objekt kann wahrscheinlich\n"
     "automatisch abgewickelt werden. (224)"},
    {225,
     "(225) The curve [x(t),y(t),z(t)] or polygon\n"
     "or spline has been transformed and was saved under:",
     "(225) Die Kurve [x(t),y(t),z(t)] bzw. das Polygon\n"
     "oder der Spline wurde transformiert und gespeichert unter:"},
    {226,
     "(226) If a BKS (user coordinate system) is active,\n"
     "the most of the transformations and the assembling\n"
     "of base objects will be done relative to the BKS.",
     "(226) Ist ein BKS (Benutzerkoordinatensystem) aktiv,\n"
     "so werden die meisten Transformationen und das Einfügen\n"
     "von Grundobjekten relativ zum BKS ausgeführt."},
    {227,
     "The new x - direction is undefined! (227)",
     "Die neue x - Richtung ist nicht definiert! (227)"},
    {228,
     "The new y - direction is undefined! (228)",
     "Die neue y - Richtung ist nicht definiert! (228)"},
    {229,
     "The new [x,y] - plane is undefined! (229)",
     "Die neue [x,y] - Ebene ist nicht definiert! (229)"},
    {230,
     "Memory is running short. (230)",
     "Der Speicherplatz wird knapp. (230)"},
    {231,
     " Steps you can undo. (231)",
     " Schritte können rückgängig gemacht werden. (231)"},
    {232,
     "If the export is not good (for example\n"
     "missing facets) try with checkbox\n"
     "\"simplified(fast) output\" not checked. (232)",
     "Ist der Export nicht gut (z.B. fehlende\n"
     "Seitenflächen), versuche es ohne Häkchen bei\n"
     "\"vereinfachte (schnelle) Ausgabe\". (232)"},
    {233,
     "KIV cannot find an inner point.(233)",
     "KIV kann keinen Innenpunkt finden. (233)"},
    {234,
     "KIV cannot find a convex corner. (234)",
     "KIV kann keine konvexe Ecke finden. (234)"},
    {235,
     "Taking to pieces is not possible. (235)",
     "Zerlegung nicht möglich. (235)"},
    {236,
     "Problem with GZIP.EXE: only short\n"
     "file/directory names are accepted,\n"
     "e.g. C:\\temp\\ (236)",
     "Problem mit GZIP.EXE: nur kurze\n"
     "Datei-/Verzeichnisnamen sind zulässig,\n"
     "z.B. C:\\temp\\ (236)"},
    {237,
     "Error on saving to the\n"
     "directory for temporary files (237) ",
     "Fehler beim Speichern in das\n"
     "Verzeichnis für temporäre Dateien (237) "},
    {238,
     "The file GZIP.EXE does not exist\n"
     "in the program directory. (238)",
     "Die Datei GZIP.EXE existiert nicht\n"
     "im Programmverzeichnis. (238)"},
    {239,
     "(239) Error. Invalid coefficients",
     "(239) Fehler. Ungültige Koeffizienten"},
    {240,
     "It is not able to connect the points\n"
     "with interpolated cube splines. (240)",
     "Die Punkte können nicht durch interpolierende\n"
     "kubische Splines verbunden werden. (240)"},
    {241,
     "As decimal character\n"
     "\".\" is expected. (241)",
     "Als Dezimalzeichen\n"
     "wird \".\" erwartet. (241)"},
    {242,
     " is reserved for temporary files. (242)",
     " ist für temporäre Dateien reserviert. (242)"},
    {243,
     "It is not possible to sort the polygon.\n"
     "You cannot use the polygon as a generating\n"
     "or profile or path curve. (243)",
     "Das Polygon kann nicht sortiert werden.\n"
     "Es kann nicht als Leit-, Profil-\n"
     "oder Schiebkurve verwendet werden. (243)"},
    {244,
     "(244) Error in the data structure.\n"
     "Holder planes ?",
     "(244) Fehler in der Datenstruktur.\n"
     "Trägerebenen ?"},
    {245,
     "(245) g1 and g2 have (nearly) a point\n"
     "of intersection: ",
     "(245) g1 und g2 haben (nahezu) einen\n"
     "Schnittpunkt: "},
    {246,
     "g1 and g2 are (nearly) identical. (246)",
     "g1 und g2 sind (nahezu) identisch. (246)"},
    {247,
     "g1 is parallel to g2. (247)",
     "g1 ist parallel zu g2. (247)"},
    {248,
     "Eventually the result is not optimal. (248)",
     "Das Ergebnis ist eventuell nicht optimal. (248)"},
    {249,
     "Error while packing the VRML-file.\n"
     "The file will saved unpacked. (249)",
     "Fehler beim Packen der VRML-Datei.\n"
     "Die Datei wird ungepackt gespeichert. (249)"},
    {250,
     "The Polygon is closed and is plane.\n"
     "Do you want to create a surface? (250)",
     "Das Polygon ist geschlossen und eben.\n"
     "Soll es eine Fläche werden? (250)"},
    {251,
     "The selected plane is // to the direction of\n"
     "projection. Select another plane or select\n"
     "another view. (251)",
     "Die gewählte Ebene ist // zur Projektions-\n"
     "richtung. Wähle eine andere Ebene oder\n"
     "eine andere Ansicht. (251)"},
    {252,
     "You can draw a POLYGON per mouse only by\n"
     "using a view method with one image plane.\n"
     "Select another view method. (252)",
     "Ein POLYGON kann nur bei einer Abbildungsmethode\n"
     "mit einer Bildebene mit der Maus gezeichnet werden.\n"
     "Wähle eine andere Abbildungsmethode. (252)"},
    {253,
     "Linear homogen transformation:\n"
     "P(x1,y1,z1) -> Q(x2,y2,z2) = M33 x P(x1,y1,z1)\n"
     "|M33| = 0 is allowed. (253)",
     "Lineare homogene Transformation:\n"
     "P(x1,y1,z1) -> Q(x2,y2,z2) = M33 x P(x1,y1,z1)\n"
     "|M33| = 0 ist zulässig. (253)"},
    {254,
     "Model: 0 (Surface), 1 (Solid) (254)",
     "Modell: 0 (Fläche), 1 (Volumen) (254)"},
    {255,
     "The function term f(x,y) will be checked for\n"
     "singularities only in the points (x,y) of\n"
     "definition.(255)",
     "Der Funktionsterm f(x,y) wird nur in den\n"
     "Definitionspunkten (x,y) auf Singularitäten\n"
     "geprüft.(255)"},
    {256,
     "no root in the interval. (256)",
     "keine Nullstelle im Intervall. (256)"},
    {257,
     "The generating curve object was not found\n"
     " or the object does not fit. (257)",
     "Leitkurvenobjekt wurde nicht gefunden oder\n"
     "Objekt ist nicht geeignet. (257)"},
    {258,
     "If the generating curve is plane and closed\n"
     "a solid model will be generated.\n"
     "No checking for self intersection. (258)",
     "Ist die Leitkurve eben und geschlossen,\n"
     "so wird ein Volumenmodell erzeugt.\n"
     "Auf Selbstdurchdringung wird nicht geprüft. (258)"},
    {259,
     "The vector of translation or direction must not\n"
     "be parallel the plane of the profile curve.(259)",
     "Der Schieb-(Richtungs) vektor ist (fast)\n"
     "parallel zur Trägerebene der Leitkurve.(259)"},
    {260,
     "The centre of the cone must not be in\n"
     "the plane of the profile curve.(260)",
     "Die Kegelspitze liegt (fast) in der\n"
     "Trägerebene der Leitkurve.(260)"},
    {261,
     "Profile- and path curve are in parallel or\n"
     "ident planes. Not efficient. (261)",
     "Leit- und Schiebkurve haben parallele oder\n"
     "gemeinsame Trägerebenen. Nicht sinnvoll. (261)"},
    {262,
     "you can also use any 2D-Object (not RASTER)\n"
     "which is in the project. You must order it by\n"
     "using the button \"select...\".(262)",
     "Es kann auch jedes im Projekt vorhandene\n"
     "2D-Objekt (nicht RASTER) verwendet werden. Es ist\n"
     "mit der Schaltfläche \"wähle..\" zuzuordnen.(262)"},
    {263,
     "The path curve must not be\n"
     "closed (self-intersection).(263)",
     "Die Schiebkurve ist geschlossen und daher\n"
     "nicht zulässig (Selbstdurchdringung).(263)"},
    {264,
     "There is no curve.\n"
     "System variable t is missing.(264)",
     "Es liegt keine Raumkurve vor.\n"
     "Systemvariable t fehlt.(264)"},
    {265,
     "It is not possible to save to this\n"
     "directory. Select an other one.(265)",
     "In dieses Verzeichnis kann nicht\n"
     "geschrieben werden. Wähle ein anderes(265)."},
    {266,
     "To define an axis, which is\n"
     "perpendicular to the actual image plane press the\n"
     "<enter> key after selecting the first point.(266)",
     "Zum Festlegen einer Achse, die normal zur\n"
     "aktuellen Bildebene steht, nach Wahl des ersten\n"
     "Punktes die <enter>-Taste drücken.(266)"},
    {267,
     "Only 2D - Objects are allowed.\n"
     "Looking for will be continued after closing\n"
     "the window. (267)",
     "Nur 2D - Objekte sind zulässig.\n"
     "Die Suche wird nach dem Schließen\n"
     "des Fensters fortgesetzt. (267)"},
    {268,
     "Length of the orthogonal vector of\n"
     "the control plane is (nearly) 0. (268)",
     "Der Betrag des Normalvektors der \n"
     "Richtebene ist (fast) 0. (268)"},
    {269,
     "Created are lines through the points of the\n"
     "generating curve c1, which cross c2. The lines\n"
     "are parallel to the generating plane. (269)",
     "Erzeugt werden Geraden durch die Punkte der\n"
     "Leitkurve c1, die c2 schneiden. Die Geraden\n"
     "sind parallel zur Richtebene. (269)"},
    {270,
     "A conoidal surface does not exist.\n"
     "Modify the position of c1 or c2,\n"
     "or modify the generating plane. (270)",
     "Keine Konoidfläche definiert. Position\n"
     "von c1 oder c2 oder Richtebene ändern. (270)"},
    {271,
     "There is no test on self crossing, on\n"
     "special or ambiguous situations. (271)",
     "Auf Selbstdurchdringung, Sonderfälle oder\n"
     "mehrdeutige Situationen wird nicht geprüft. (271)"},
    {272,
     "The  generating curve c1 has chords parallel to\n"
     "the generating plane. The resulting conoidal\n"
     "surface has irregular facets. (272)",
     "Die Leitkurve c1 hat zur Richtebene parallele\n"
     "Sehnen. Das Konoid hat irreguläre Facetten. (272)"},
    {273,
     "The generating curves c1 and c2 must not\n"
     "have crossing points. Only start- and/or\n"
     "endpoints can be identical. (273)",
     "Die Leitkurven c1 und c2 dürfen ausser\n"
     "Anfangs- und/oder Endpunkt keine\n"
     "weiteren Punkte gemeinsam haben. (273)"},
    {274,
     "The generating curve must not be plane or closed.\n"
     "Use curves or R3-splines. There is no test\n"
     "on self - crossing. (274)",
     "Als Gratlinie sind nicht ebene, nicht geschlossene\n"
     "Kurven oder R3-Splines zugelassen. Auf Selbst-\n"
     "durchdringung wird nicht geprüft. (274)"},
    {275,
     "The DEF - row is missing. (275)",
     "Die DEF - Zeile fehlt. (275)"},
    {276,
     "If you want to use an existing object\n"
     "as generating curve, order it by\n"
     "using the button \"select..\". (276)",
     "Soll ein vorhandenes Objekt als Leitkurve\n"
     "verwendet werden, so ist es mit der\n"
     "Schaltfläche \"wähle..\" zuzuordnen. (276)"},
    {277,
     "As center curve only parametric curves or\n"
     "splines are allowed. There is no test on\n"
     "self - crossing. If you want to use an\n"
     "existing object as midpoint curve order\n"
     "it by using the button \"select..\".\n"
     "The generated object is a solid model. (277)",
     "Als MittenKurve sind parametrische Kurven\n"
     "oder Splines zugelassen. Auf Selbstdurch-\n"
     "dringung wird nicht geprüft. Eine im\n"
     "Projekt vorhandene Mittenkurve ist mit\n"
     "der Schaltfläche \"wähle..\" zuzuordnen.\n"
     "Mittellinien mit nicht stetigem Tangentenverlauf\n"
     "(z.B. Spitzen) vermeiden.\n"
     "Es wird stets ein Volumenmodell erzeugt. (277)"},
    {278,
     "The center curve is closed.\n"
     "Therefore r1 = r2 ! (278)",
     "Die Mittenkurve ist geschlossen.\n"
     "Daher r1 = r2. (278)"},
    {279,
     "Closed, not plane center curves are\n"
     "present not allowed ! (279)",
     "Geschlossene, nicht ebene Mittenkurven sind\n"
     "derzeit nicht zulässig ! (279)"},
    {280,
     "Master polygons\n"
     "will be sorted automatically and\n"
     "oriented belonging the position the\n"
     "object was chosen. There is no test on\n"
     "self crossing and other singularities. (280)",
     "Die Stützpolygone\n"
     "werden automatisch sortiert und\n"
     "entsprechend der Lage beim Wählen des\n"
     "Objektes orientiert. Auf Selbstdurchdringung\n"
     "und andere Singularitäten wird nicht geprüft. (280)"},
    {281,
     " master polygons",
     " Stützpolygone"},
    {282,
     "at least two master polygons or\n"
     "1 master polygon set.  (282)",
     "mindestens zwei Stützpolygone oder\n"
     "1 Stützpolygonsammlung.  (282)"},
    {283,
     " segments of one master polygon",
     " Segmente je Stützpolygon"},
    {284,
     " segment of one master polygon",
     " Segment je Stützpolygon"},
    {285,
     "select freeform surface",
     "wähle Freiformfläche"},
    {286,
     "The selected object does not have\n"
     "the structure of a freeform surface. (286)",
     "Das gewählte Objekt hat nicht\n"
     "die Struktur einer Freiformfläche. (286)"},
    {287,
     "unknown error (287)",
     "unbekannter Fehler (287)"},
    {288,
     "Use the button \"preview\", before\n"
     "you generate the object. (288)",
     "Verwende die Schaltfläche \"Vorschau\", bevor\n"
     "das Objekt erzeugt wird. (288)"},
    {289,
     "The selected object is cut by a general\n"
     "cylindrical surface determined by the profile\n"
     "curve and the vector of direction (rx,ry,rz).\n"
     "The profile curve is closed automatically. (289)",
     "Das gewählte Objekt wird von einer allgemeinen\n"
     "Zylinderfläche geschnitten, die durch die Leit-\n"
     "kurve und den Richtungsvektor (rx,ry,rz) bestimmt ist.\n"
     "Die Leitkurve wird automatisch geschlossen. (289)"},
    {290,
     "As a function defining the radius you can use\n"
     "parametrical curves or splines in the\n"
     "[yz]-, [xz]- or [xy]-plane: x=0,y=t,z=r(t)\n"
     "or x=t,y=0,z=r(t) or x=t,y=r(t),z=0\n"
     "Order it by using the button \"select radius function\"\n"
     "or type in r(t). (290)",
     "Als Radiusfunktion können parametrische Kurven\n"
     "oder Splines in der\n"
     "[yz]-, [xz]- oder [xy]-Ebene verwendet werden: x=0,y=t,z=r(t)\n"
     "oder x=t,y=0,z=r(t) oder x=t,y=r(t),z=0\n"
     "Zuordnen mit der Schaltfläche \"wähle Radiusfunktion\"\n"
     "oder r(t) eingeben. (290)"},
    {291,
     "The result is perhaps a solid model and\n"
     "can be used for BOOLE operations. (291)",
     "Das Ergebnis ist möglicherweise ein Volumenmodell und\n"
     "kann für BOOLEsche Operationen verwendet werden. (291)"},
    {292,
     "The result is a  convex solid model and\n"
     "can be used for BOOLE operations. (292)",
     "Das Ergebnis ist möglicherweise ein konvexes\n"
     "Volumenmodell und kann für BOOLEsche\n"
     "Operationen verwendet werden. (292)"},
    {293,
     "Round: only convex objects. (293)",
     "Abrunden: nur konvexe Objekte. (293)"},
    {294,
     "The selected polygons do not\n"
     "not define the same plane...(294)",
     "Die gewählten Polygone liegen\n"
     "nicht in derselben Ebene...(294)"},
    {295,
     "the selected polygons do not\n"
     "define a closed area. (295)",
     "die gewählten Polygone begrenzen\n"
     "keinen geschlossenen Bereich. (295)"},
    {296,
     "Operation not successful. Select a different\n"
     "point inside the wanted area.(296)",
     "Vorgang nicht erfolgreich. Wähle einen anderen\n"
     "Punkt innerhalb des gewünschten Bereiches.(296)"},
    {297,
     "selected point does not\n"
     "define a closed area. (297)",
     "der gewählte Punkt liegt in keinem\n"
     "geschlossenen Bereich. (297)"},
    {298,
     "Parameter must be separated by \":\"! (298)",
     "Parameter müssen durch \":\" getrennt sein! (298)"},
    {299,
     "The result is perhaps not correct.\n"
     "One of the selected objects is not\n"
     "a standard volume object. (299)",
     "Das Ergebnis ist eventuell nicht korrekt.\n"
     "Eines der gewählten Objekte ist kein\n"
     "Standard - Volumenmodell. (299)"},
    {300,
     "The result is perhaps not correct.\n"
     "The selected object is not\n"
     "a standard volume object. (299)",
     "Das Ergebnis ist eventuell nicht korrekt.\n"
     "Das gewählte Objekt ist kein\n"
     "Standard - Volumenmodell. (299)"},
};

}  // namespace kiv
