<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutText</name>
    <message>
        <source>This program is the first, trial version of one component of a larger multimedia software package now being developed on the basis of a Hungarian textbook for foreigners. It follows the textbook&apos;s lesson 10.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This program, like our other programs, is freeware available on the Internet at %1. It may be downloaded, copied and passed on freely, provided it is passed on unchanged and free of charge. It is a small desktop application that needs no installation of its own and keeps no files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you have a remark or a suggestion, or if you simply want to tell us that you use the program, please get in touch:  </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AboutWindow</name>
    <message>
        <source>  About Vemsa!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Magyar mint idegen nyelv     Hungarian as a foreign language)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Based on a Hungarian textbook for foreigners</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programmed in
Budapest, 2026</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Animated picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For more information click here:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Vemsa!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DrillTexts</name>
    <message>
        <source>The correct solution is: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The exercise has been accomplished. If you want to restart it, click the &quot;Restart&quot; button.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you want to see how to type the special Hungarian characters (á, é etc.) on an English keyboard, click the &quot;Char&quot; button. If you want that information to desappear, click again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry, it&apos;s wrong. Try again. Pay attention to the spelling too.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExerciseWindow</name>
    <message>
        <source>Right.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Already in the box: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exercise %1: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt+S starts; type each answer and press Enter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Restart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Start&amp;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to exercise:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right answers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Plus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Char</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;olution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> If you want to practise with an extended variant  of this exercise, click the &quot;Plus&quot; button:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>So&amp;lution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you want to practise with an extended variant of the selected exercise, click the &quot;Plus&quot; button.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GapTextDrill</name>
    <message>
        <source>You have completed the exercise. If you want to restart it, click the &quot;Restart&quot; button.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click the &quot;Start&quot; button and put your solution in any of the gaps. Then press the &quot;Enter&quot; key. Go on.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GapTextWindow</name>
    <message>
        <source>Put in the missing words and suffixes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First choose the person in the list &quot;Ki?&quot;: from the first gap, press Shift+Tab six times, then pick with the arrow keys. Alt+S starts; fill each gap and press Enter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Person</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(gap)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In the gap: nothing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In the gap: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5  Put in the missing words and suffexes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gap %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text part %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5. Put in the missing words and suffexes.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HungarianKeyFilter</name>
    <message>
        <source>Keys for the accented letters: á apostrophe, é semicolon, í backquote, ó equals sign, ö zero, ő left square bracket, ú right square bracket, ü minus, ű backslash. With Shift, the capital letters.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Choose an exercise and click the icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer the qustions according to the signs. (-hat/-het)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put in the missing words and suffixis.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;End</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModalFormDrill</name>
    <message>
        <source>Click on the &quot;Start&quot; button and write your solution in the white text field. Then press the &quot;Enter&quot; key or click on the &quot;Next&quot; button. Go on.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModalFormWindow</name>
    <message>
        <source>Modal form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write the &quot;-hat/-het&quot; modal form of the verbs.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Navigation</name>
    <message>
        <source>2. Answer the question according to the signs.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OptionsMenu</name>
    <message>
        <source>&amp;Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On&amp;Top</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SignQuestionDrill</name>
    <message>
        <source>Don&apos;t forget to use a full stop at the end of the sentence.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It&apos;s wrong. Try again. Pay attention to the spelling too.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attention to capital letters!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The exercise has been accomplished. If you want to restart it, click the&quot;Restart&quot; button.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click the on &quot;Start&quot; button and write your solution in the white text field.. Then press the &quot;Enter&quot; key or click on the &quot;Next&quot; button. Go on.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SignQuestionWindow</name>
    <message>
        <source>first person singular (én)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>second person singular (te)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>polite singular (Ön)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>first person plural (mi)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>second person plural (ti)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>polite plural (Önök)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>permission granted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>permission refused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2.  Answer the questions according to the signs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sentence beginning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sentence end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer the questions according to the signs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put in the missing word or suffix.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2. Answer the questions according to the signs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3. Put in the missing word or suffix.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Signs: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
