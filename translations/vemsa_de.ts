<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutText</name>
    <message>
        <source>This program is the first, trial version of one component of a larger multimedia software package now being developed on the basis of a Hungarian textbook for foreigners. It follows the textbook&apos;s lesson 10.</source>
        <translation>Dieses Programm ist die erste Fassung einer Komponente eines größeren Multimedia-Softwarepakets, das zurzeit auf der Grundlage eines Ungarischlehrbuchs für Ausländer entwickelt wird. Es gehört zu Lektion 10 des Lehrbuchs.</translation>
    </message>
    <message>
        <source>This program, like our other programs, is freeware available on the Internet at %1. It may be downloaded, copied and passed on freely, provided it is passed on unchanged and free of charge. It is a small desktop application that needs no installation of its own and keeps no files.</source>
        <extracomment>%1 is the address of the download page.</extracomment>
        <translation>Dieses Programm ist, wie unsere anderen Programme auch, Freeware und im Internet unter %1 erhältlich. Es darf frei heruntergeladen, kopiert und weitergegeben werden, solange das unverändert und kostenlos geschieht. Es ist eine kleine Desktop-Anwendung, die ohne Installation auskommt und keine Dateien anlegt.</translation>
    </message>
    <message>
        <source>If you have a remark or a suggestion, or if you simply want to tell us that you use the program, please get in touch:  </source>
        <translation>Wenn du eine Anmerkung oder einen Vorschlag hast oder uns einfach mitteilen möchtest, dass du das Programm benutzt, melde dich bitte:  </translation>
    </message>
</context>
<context>
    <name>AboutWindow</name>
    <message>
        <source>  About Vemsa!</source>
        <translation>  Über Vemsa!</translation>
    </message>
    <message>
        <source>(Magyar mint idegen nyelv     Hungarian as a foreign language)</source>
        <translation>(Magyar mint idegen nyelv     Ungarisch als Fremdsprache)</translation>
    </message>
    <message>
        <source>Based on a Hungarian textbook for foreigners</source>
        <translation>Auf der Grundlage eines Ungarischlehrbuchs für Ausländer</translation>
    </message>
    <message>
        <source>Programmed in
Budapest, 2026</source>
        <translation>Programmiert in
Budapest, 2026</translation>
    </message>
    <message>
        <source>Animated picture</source>
        <translation>Animiertes Bild</translation>
    </message>
    <message>
        <source>More information</source>
        <translation>Weitere Informationen</translation>
    </message>
    <message>
        <source>For more information click here:</source>
        <translation>Klicke hier für weitere Infos:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>About Vemsa!</source>
        <translation>Über Vemsa!</translation>
    </message>
</context>
<context>
    <name>DrillTexts</name>
    <message>
        <source>The correct solution is: </source>
        <translation>Die richtige Lösung lautet: </translation>
    </message>
    <message>
        <source>The exercise has been accomplished. If you want to restart it, click the &quot;Restart&quot; button.</source>
        <translation>Die Übung ist abgeschlossen. Wenn du sie neu starten willst, klicke auf die Schaltfläche „Neustart“.</translation>
    </message>
    <message>
        <source>If you want to see how to type the special Hungarian characters (á, é etc.) on an English keyboard, click the &quot;Char&quot; button. If you want that information to desappear, click again.</source>
        <extracomment>The second paragraph of every Help message. &quot;desappear&quot; is the program&apos;s own misspelling, kept on purpose; &quot;Char&quot; is the caption of the button that shows the key table.</extracomment>
        <translation>Wenn du sehen willst, wie du die ungarischen Buchstaben mit Akzent (á,&#xa0;é&#xa0;usw.) auf einer englischen Tastatur eingibst, klicke auf die Schaltfläche „Tasten“. Wenn diese Information wieder verschwinden soll, klicke noch einmal darauf. Auf einer deutschen Tastatur tippst du ö und ü direkt. Für á, é, í, ó und ú drückst du erst die Akzenttaste ´ (rechts neben ß), dann den Buchstaben. ő und ű bekommst du mit AltGr+8 und AltGr+ß, Ő und Ű mit AltGr+7 und AltGr+&lt;.</translation>
    </message>
    <message>
        <source>Sorry, it&apos;s wrong. Try again. Pay attention to the spelling too.</source>
        <translation>Leider falsch. Versuche es noch einmal. Achte auch auf die Rechtschreibung.</translation>
    </message>
</context>
<context>
    <name>ExerciseVoice</name>
    <message>
        <source>%1 starts; type each answer and press Enter.</source>
        <extracomment>Spoken to a screen reader after the task. %1 is the access key of Start, such as &quot;Alt+S&quot;.</extracomment>
        <translation>Mit %1 startest du; gib jede Antwort ein und drücke die Eingabetaste.</translation>
    </message>
    <message>
        <source>Exercise %1: %2 %3</source>
        <extracomment>Spoken to a screen reader as an exercise window opens and on F1. %1 is the exercise&apos;s number, %2 its task, %3 how to work through it.</extracomment>
        <translation>Übung %1: %2 %3</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>Spoken to a screen reader. %1 is an access key such as &quot;Alt+S&quot;, %2 the caption of its button.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Escape back to where you type</source>
        <extracomment>Spoken to a screen reader as the last of the window&apos;s keys.</extracomment>
        <translation>Escape zurück dorthin, wo du schreibst</translation>
    </message>
    <message>
        <source>Keys: %1. F1 says this again.</source>
        <extracomment>Spoken to a screen reader after the task. %1 is the list of the window&apos;s keys with their buttons.</extracomment>
        <translation>Tastenkürzel: %1. Mit F1 hörst du das noch einmal.</translation>
    </message>
    <message>
        <source>Already in the box: %1.</source>
        <extracomment>Spoken to a screen reader after a new item. %1 is what the answer box already holds: Hungarian.</extracomment>
        <translation>Schon im Feld: %1.</translation>
    </message>
    <message>
        <source>Right.</source>
        <extracomment>Spoken to a screen reader after a right answer.</extracomment>
        <translation>Richtig.</translation>
    </message>
    <message>
        <source>Right. It comes again later.</source>
        <extracomment>Spoken to a screen reader after a right answer to an item answered wrong before, which is asked again later.</extracomment>
        <translation>Richtig. Das kommt später noch einmal.</translation>
    </message>
    <message>
        <source>%1 restarts the exercise.</source>
        <extracomment>Spoken to a screen reader at the end of a run. %1 is the access key of the Restart button, such as &quot;Alt+R&quot;.</extracomment>
        <translation>%1 startet die Übung neu.</translation>
    </message>
</context>
<context>
    <name>ExerciseWindow</name>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>&amp;Restart</source>
        <translation>&amp;Neustart</translation>
    </message>
    <message>
        <source>&amp;Start&amp;</source>
        <extracomment>Start&apos;s caption after a switch between exercises 2 and 3: the trailing &quot;&amp;&quot; marks no key, as in the program&apos;s own caption. Keep the key of &quot;&amp;Start&quot;.</extracomment>
        <translation>&amp;Start&amp;</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>Go to exercise:</source>
        <translation>Zur Übung:</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>Right answers</source>
        <extracomment>What a screen reader calls the log of right answers.</extracomment>
        <translation>Richtige Antworten</translation>
    </message>
    <message>
        <source>&amp;Plus</source>
        <extracomment>The button that chooses the extended variant: about 50 to 65 pixels wide.</extracomment>
        <translation>&amp;Plus</translation>
    </message>
    <message>
        <source>&amp;Char</source>
        <extracomment>The button that shows the key table for the accented letters: about 50 to 57 pixels wide.</extracomment>
        <translation>&amp;Tasten</translation>
    </message>
    <message>
        <source>S&amp;olution</source>
        <translation>&amp;Lösung</translation>
    </message>
    <message>
        <source> If you want to practise with an extended variant  of this exercise, click the &quot;Plus&quot; button:</source>
        <extracomment>Exercise 1&apos;s invitation above its &quot;Plus&quot; button: a box of about 200 x 70 pixels. The leading space and the double space are the program&apos;s own, kept on purpose.</extracomment>
        <translation> Wenn du eine erweiterte Variante dieser Übung machen willst, klicke auf „Plus“:</translation>
    </message>
    <message>
        <source>So&amp;lution</source>
        <translation>&amp;Lösung</translation>
    </message>
    <message>
        <source>If you want to practise with an extended variant of the selected exercise, click the &quot;Plus&quot; button.</source>
        <extracomment>The invitation of exercises 2 and 3 beside their &quot;Plus&quot; button: a box of about 335 x 40 pixels.</extracomment>
        <translation>Wenn du eine erweiterte Variante der gewählten Übung machen willst, klicke auf „Plus“.</translation>
    </message>
    <message>
        <source>Escape goes back to where you type.</source>
        <extracomment>Spoken to a screen reader after the key table.</extracomment>
        <translation>Escape führt zurück dorthin, wo du schreibst.</translation>
    </message>
    <message>
        <source>Kept on top of other windows.</source>
        <extracomment>Spoken to a screen reader after the menu item &quot;On Top&quot; has put its check mark.</extracomment>
        <translation>Bleibt über anderen Fenstern.</translation>
    </message>
    <message>
        <source>No longer kept on top.</source>
        <extracomment>Spoken to a screen reader after the menu item &quot;On Top&quot; has taken its check mark away.</extracomment>
        <translation>Bleibt nicht mehr über anderen Fenstern.</translation>
    </message>
    <message>
        <source>The extended variant is chosen; %1 starts it.</source>
        <extracomment>Spoken to a screen reader after &quot;Plus&quot;. %1 is the access key of Start, such as &quot;Alt+S&quot;.</extracomment>
        <translation>Die erweiterte Variante ist gewählt; %1 startet sie.</translation>
    </message>
</context>
<context>
    <name>GapTextDrill</name>
    <message>
        <source>You have completed the exercise. If you want to restart it, click the &quot;Restart&quot; button.</source>
        <translation>Du hast die Übung abgeschlossen. Wenn du sie neu starten willst, klicke auf die Schaltfläche „Neustart“.</translation>
    </message>
    <message>
        <source>Click the &quot;Start&quot; button and put your solution in any of the gaps. Then press the &quot;Enter&quot; key. Go on.</source>
        <translation>Klicke auf die Schaltfläche „Start“ und trage deine Antwort in eine beliebige Lücke ein. Drücke dann die Eingabetaste und mach mit der nächsten Lücke weiter.</translation>
    </message>
</context>
<context>
    <name>GapTextWindow</name>
    <message>
        <source>Put in the missing words and suffixes.</source>
        <translation>Ergänze fehlende Wörter und Suffixe.</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Person</translation>
    </message>
    <message>
        <source>(gap)</source>
        <extracomment>Spoken to a screen reader in the gap&apos;s sentence, where the gap stands.</extracomment>
        <translation>(Lücke)</translation>
    </message>
    <message>
        <source>In the gap: nothing.</source>
        <extracomment>Spoken to a screen reader after a gap&apos;s sentence. %1 is what the gap holds: Hungarian.</extracomment>
        <translation>Die Lücke ist leer.</translation>
    </message>
    <message>
        <source>In the gap: %1.</source>
        <translation>In der Lücke: %1.</translation>
    </message>
    <message>
        <source>5  Put in the missing words and suffexes.</source>
        <extracomment>The heading of exercise 5 as its window opens: one line of 345 pixels, with the person list right after it. &quot;suffexes&quot; and the two spaces after &quot;5&quot; are the program&apos;s own, kept on purpose.</extracomment>
        <translation>5  Ergänze fehlende Wörter und Suffixe.</translation>
    </message>
    <message>
        <source>Gap %1</source>
        <extracomment>What a screen reader calls a gap. %1 is its number, 1 to 24.</extracomment>
        <translation>Lücke %1</translation>
    </message>
    <message>
        <source>Text part %1</source>
        <extracomment>What a screen reader calls a fixed word of the text between the gaps. %1 is its number.</extracomment>
        <translation>Textteil %1</translation>
    </message>
    <message>
        <source>5. Put in the missing words and suffexes.</source>
        <extracomment>The heading of exercise 5 once started: one line of 345 pixels, with the person list right after it. &quot;suffexes&quot; is the program&apos;s own misspelling, kept on purpose.</extracomment>
        <translation>5. Ergänze fehlende Wörter und Suffixe.</translation>
    </message>
    <message>
        <source>First choose the person in the list &quot;Ki?&quot;: from the first gap, press Shift+Tab six times, then pick with the arrow keys. %1 starts; fill each gap and press Enter.</source>
        <extracomment>Spoken to a screen reader after exercise 5&apos;s task. %1 is the access key of Start, such as &quot;Alt+S&quot;.</extracomment>
        <translation>Wähle zuerst die Person in der Liste „Ki?“: Drücke von der ersten Lücke aus sechsmal Umschalt+Tab und wähle dann mit den Pfeiltasten. Mit %1 startest du; fülle jede Lücke aus und drücke die Eingabetaste.</translation>
    </message>
</context>
<context>
    <name>HungarianKeyFilter</name>
    <message>
        <source>Keys for the accented letters: á apostrophe, é semicolon, í backquote, ó equals sign, ö zero, ő left square bracket, ú right square bracket, ü minus, ű backslash. With Shift, the capital letters.</source>
        <extracomment>Spoken to a screen reader as the key table shows. The keys are those of an English keyboard, which the program maps to the letters; where the learners&apos; own keyboard types the letters its own way, tell that way first and say which advice is for an English keyboard.</extracomment>
        <translation>Buchstaben mit Akzent auf einer deutschen Tastatur: ö und ü tippst du direkt. Für á, é, í, ó und ú drückst du erst die Akzenttaste rechts neben ß, dann den Buchstaben. ő und ű bekommst du mit AltGr+8 und AltGr+ß, Ő und Ű mit AltGr+7 und AltGr+&lt;. Auf einer englischen Tastatur: á Apostroph, é Semikolon, í Gravis, ó Gleichheitszeichen, ö Null, ő linke eckige Klammer, ú rechte eckige Klammer, ü Minus, ű Backslash, und mit der Umschalttaste die Großbuchstaben.</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Choose an exercise and click the icon</source>
        <translation>Wähle eine Übung und klicke auf das Symbol</translation>
    </message>
    <message>
        <source>Answer the qustions according to the signs. (-hat/-het)</source>
        <extracomment>The task beside exercise button 2, two lines of about 255 pixels. &quot;qustions&quot; is the program&apos;s own misspelling, kept on purpose: translate the sense.</extracomment>
        <translation>Beantworte die Fragen anhand der Bildzeichen. (-hat/-het)</translation>
    </message>
    <message>
        <source>Put in the missing words and suffixis.</source>
        <extracomment>The task beside exercise button 5, one line of about 280 pixels. &quot;suffixis&quot; is the program&apos;s own misspelling, kept on purpose: translate the sense.</extracomment>
        <translation>Ergänze fehlende Wörter und Suffixe.</translation>
    </message>
    <message>
        <source>&amp;End</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Ü&amp;ber Vemsa …</translation>
    </message>
</context>
<context>
    <name>ModalFormDrill</name>
    <message>
        <source>Click on the &quot;Start&quot; button and write your solution in the white text field. Then press the &quot;Enter&quot; key or click on the &quot;Next&quot; button. Go on.</source>
        <translation>Klicke auf die Schaltfläche „Start“ und schreibe deine Antwort in das Feld unter der vorgegebenen Form, in dem schon die Grundform des Verbs steht. Drücke dann die Eingabetaste oder klicke auf die Schaltfläche „Weiter“; dann kommt das nächste Verb.</translation>
    </message>
</context>
<context>
    <name>ModalFormWindow</name>
    <message>
        <source>Modal form</source>
        <extracomment>What a screen reader calls the answer box of exercise 1.</extracomment>
        <translation>Modalform</translation>
    </message>
    <message>
        <source>Write the &quot;-hat/-het&quot; modal form of the verbs.</source>
        <translation>Bilde die „-hat/-het“-Form der Verben.</translation>
    </message>
</context>
<context>
    <name>Navigation</name>
    <message>
        <source>2. Answer the question according to the signs.</source>
        <extracomment>The heading of exercise 2 as another exercise opens it (one line of about 440 pixels). The singular &quot;question&quot; is the program&apos;s own, kept on purpose.</extracomment>
        <translation>2. Beantworte die Frage anhand der Bildzeichen.</translation>
    </message>
</context>
<context>
    <name>OptionsMenu</name>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>On&amp;Top</source>
        <extracomment>The menu item that keeps the window above all others; it has a check mark.</extracomment>
        <translation>Immer im &amp;Vordergrund</translation>
    </message>
</context>
<context>
    <name>SignQuestionDrill</name>
    <message>
        <source>Don&apos;t forget to use a full stop at the end of the sentence.</source>
        <translation>Vergiss den Punkt am Satzende nicht.</translation>
    </message>
    <message>
        <source>It&apos;s wrong. Try again. Pay attention to the spelling too.</source>
        <translation>Das ist falsch. Versuche es noch einmal. Achte auch auf die Rechtschreibung.</translation>
    </message>
    <message>
        <source>Attention to capital letters!</source>
        <translation>Achte auf die Großschreibung!</translation>
    </message>
    <message>
        <source>The exercise has been accomplished. If you want to restart it, click the&quot;Restart&quot; button.</source>
        <extracomment>The missing space before the opening quote is the program&apos;s own, kept on purpose. &quot;Restart&quot; is the caption of the Start button after a run.</extracomment>
        <translation>Die Übung ist abgeschlossen. Wenn du sie neu starten willst, klicke auf die Schaltfläche „Neustart“.</translation>
    </message>
    <message>
        <source>Click the on &quot;Start&quot; button and write your solution in the white text field.. Then press the &quot;Enter&quot; key or click on the &quot;Next&quot; button. Go on.</source>
        <extracomment>The first paragraph of Help in exercises 2 and 3. &quot;Click the on&quot; and &quot;field..&quot; are the program&apos;s own, kept on purpose. The answer goes into the middle of the three white boxes.</extracomment>
        <translation>Klicke auf die Schaltfläche „Start“ und schreibe deine Antwort in das mittlere der drei weißen Felder. Drücke dann die Eingabetaste oder klicke auf die Schaltfläche „Weiter“; dann kommt die nächste Aufgabe.</translation>
    </message>
</context>
<context>
    <name>SignQuestionWindow</name>
    <message>
        <source>first person singular (én)</source>
        <translation>erste Person Singular (én)</translation>
    </message>
    <message>
        <source>second person singular (te)</source>
        <translation>zweite Person Singular (te)</translation>
    </message>
    <message>
        <source>polite singular (Ön)</source>
        <translation>Höflichkeitsform Singular (Ön)</translation>
    </message>
    <message>
        <source>first person plural (mi)</source>
        <translation>erste Person Plural (mi)</translation>
    </message>
    <message>
        <source>second person plural (ti)</source>
        <translation>zweite Person Plural (ti)</translation>
    </message>
    <message>
        <source>polite plural (Önök)</source>
        <translation>Höflichkeitsform Plural (Önök)</translation>
    </message>
    <message>
        <source>permission granted</source>
        <translation>erlaubt</translation>
    </message>
    <message>
        <source>permission refused</source>
        <translation>nicht erlaubt</translation>
    </message>
    <message>
        <source>2.  Answer the questions according to the signs.</source>
        <translation>2.  Beantworte die Fragen anhand der Bildzeichen.</translation>
    </message>
    <message>
        <source>Sentence beginning</source>
        <translation>Satzanfang</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Antwort</translation>
    </message>
    <message>
        <source>Sentence end</source>
        <translation>Satzende</translation>
    </message>
    <message>
        <source>Answer the questions according to the signs.</source>
        <translation>Beantworte die Fragen anhand der Bildzeichen.</translation>
    </message>
    <message>
        <source>Put in the missing word or suffix.</source>
        <translation>Ergänze das fehlende Wort oder Suffix.</translation>
    </message>
    <message>
        <source>2. Answer the questions according to the signs.</source>
        <translation>2. Beantworte die Fragen anhand der Bildzeichen.</translation>
    </message>
    <message>
        <source>3. Put in the missing word or suffix.</source>
        <translation>3. Ergänze das fehlende Wort oder Suffix.</translation>
    </message>
    <message>
        <source>Signs: %1</source>
        <extracomment>Spoken to a screen reader after exercise 2&apos;s question. %1 lists the signs on screen, such as &quot;second person singular (te); permission refused&quot;.</extracomment>
        <translation>Bildzeichen: %1</translation>
    </message>
</context>
</TS>
