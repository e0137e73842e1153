<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AmbientPlayer</name>
    <message>
        <source>Ambient sound</source>
        <translation>Hintergrundklang</translation>
    </message>
</context>
<context>
    <name>AmbientSound</name>
    <message>
        <source>Pink Noise</source>
        <translation>Rosa Rauschen</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Wasser</translation>
    </message>
    <message>
        <source>Rain</source>
        <translation>Regen</translation>
    </message>
    <message>
        <source>Lullaby</source>
        <translation>Schlaflied</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ohne</translation>
    </message>
    <message>
        <source>Brown Noise</source>
        <translation>Braunes Rauschen</translation>
    </message>
    <message>
        <source>White Noise</source>
        <translation>Weißes Rauschen</translation>
    </message>
</context>
<context>
    <name>BeatPlot</name>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
</context>
<context>
    <name>KeyFile</name>
    <message>
        <source>&quot;%1&quot; is not a group name</source>
        <translation>„%1“ ist kein Gruppenname</translation>
    </message>
    <message>
        <source>the line is neither a [group], a key=value pair nor a #comment</source>
        <translation>die Zeile ist weder eine [Gruppe] noch ein Schlüssel=Wert-Paar noch ein #Kommentar</translation>
    </message>
    <message>
        <source>a key comes before the first group</source>
        <translation>ein Schlüssel steht vor der ersten Gruppe</translation>
    </message>
</context>
<context>
    <name>LightWarningDialog</name>
    <message>
        <source>Flashing Light</source>
        <translation>Blinkendes Licht</translation>
    </message>
    <message>
        <source>If you have photosensitive epilepsy or have ever had a seizure brought on by light, do not look at it: ask a doctor first.</source>
        <translation>Wenn Sie photosensible Epilepsie haben oder schon einmal einen durch Licht ausgelösten Anfall hatten, sehen Sie nicht hin: Fragen Sie zuerst einen Arzt.</translation>
    </message>
    <message>
        <source>Play Without the Light</source>
        <translation>Ohne Licht abspielen</translation>
    </message>
    <message>
        <source>&amp;Show the Light</source>
        <translation>&amp;Licht zeigen</translation>
    </message>
    <message>
        <source>The visualizer fills the screen with colour that flashes up to 12.5 times a second.</source>
        <translation>Die Visualisierung füllt den Bildschirm mit Farbe, die bis zu 12,5-mal pro Sekunde aufblinkt.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Active Concentration</source>
        <translation>Aktive Konzentration</translation>
    </message>
    <message>
        <source>Complete Meditation</source>
        <translation>Tiefenmeditation</translation>
    </message>
    <message>
        <source>Deep Sleep</source>
        <translation>Tiefschlaf</translation>
    </message>
    <message>
        <source>Deep Thought Meditation</source>
        <translation>Tiefe Versenkung</translation>
    </message>
    <message>
        <source>Dream Sleep</source>
        <translation>Traumschlaf</translation>
    </message>
    <message>
        <source>Morning Wake</source>
        <translation>Morgendliches Erwachen</translation>
    </message>
    <message>
        <source>Quick Meditation</source>
        <translation>Kurzmeditation</translation>
    </message>
    <message>
        <source>Relaxed to Deep Thought</source>
        <translation>Entspannt in tiefe Versenkung</translation>
    </message>
    <message>
        <source>Relaxed to Complete Meditation</source>
        <translation>Entspannt zur Tiefenmeditation</translation>
    </message>
    <message>
        <source>Tired to Deep Sleep</source>
        <translation>Müde in den Tiefschlaf</translation>
    </message>
    <message>
        <source>Tired to Dreaming</source>
        <translation>Müde in den Traumschlaf</translation>
    </message>
    <message>
        <source>Set session duration:</source>
        <translation>Sitzungsdauer:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Ambient Audio</source>
        <translation>Hintergrundklang</translation>
    </message>
    <message>
        <source>Secondary Tone</source>
        <translation>Zweitton</translation>
    </message>
    <message>
        <source>Visualizer</source>
        <translation>Visualisieren</translation>
    </message>
    <message>
        <source>0 h</source>
        <translation>0 Std.</translation>
    </message>
    <message>
        <source>1 h</source>
        <translation>1 Std.</translation>
    </message>
    <message>
        <source>2 h</source>
        <translation>2 Std.</translation>
    </message>
    <message>
        <source>3 h</source>
        <translation>3 Std.</translation>
    </message>
    <message>
        <source>4 h</source>
        <translation>4 Std.</translation>
    </message>
    <message>
        <source>5 h</source>
        <translation>5 Std.</translation>
    </message>
    <message>
        <source>6 h</source>
        <translation>6 Std.</translation>
    </message>
    <message>
        <source>7 h</source>
        <translation>7 Std.</translation>
    </message>
    <message>
        <source>8 h</source>
        <translation>8 Std.</translation>
    </message>
    <message>
        <source>9 h</source>
        <translation>9 Std.</translation>
    </message>
    <message>
        <source>10 h</source>
        <translation>10 Std.</translation>
    </message>
    <message>
        <source>11 h</source>
        <translation>11 Std.</translation>
    </message>
    <message>
        <source>12 h</source>
        <translation>12 Std.</translation>
    </message>
    <message>
        <source>5 m</source>
        <translation>5 Min.</translation>
    </message>
    <message>
        <source>10 m</source>
        <translation>10 Min.</translation>
    </message>
    <message>
        <source>15 m</source>
        <translation>15 Min.</translation>
    </message>
    <message>
        <source>20 m</source>
        <translation>20 Min.</translation>
    </message>
    <message>
        <source>25 m</source>
        <translation>25 Min.</translation>
    </message>
    <message>
        <source>30 m</source>
        <translation>30 Min.</translation>
    </message>
    <message>
        <source>35 m</source>
        <translation>35 Min.</translation>
    </message>
    <message>
        <source>40 m</source>
        <translation>40 Min.</translation>
    </message>
    <message>
        <source>45 m</source>
        <translation>45 Min.</translation>
    </message>
    <message>
        <source>50 m</source>
        <translation>50 Min.</translation>
    </message>
    <message>
        <source>55 m</source>
        <translation>55 Min.</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;MS Shell Dlg 2&apos;; font-size:8pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-family:&apos;Lucida Grande&apos;;&quot;&gt;Please select a session from the list to the left. A description of the session will appear in this block. &lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-family:&apos;Lucida Grande&apos;;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-family:&apos;Lucida Grande&apos;;&quot;&gt;After you have chosen a session, choose an ambient noise, set the duration, and press start to begin the session. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;MS Shell Dlg 2&apos;; font-size:8pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-family:&apos;Lucida Grande&apos;;&quot;&gt;Bitte wählen Sie links ein Programm. Hier erscheint dann seine Beschreibung. &lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-family:&apos;Lucida Grande&apos;;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-family:&apos;Lucida Grande&apos;;&quot;&gt;Wählen Sie danach einen Hintergrundklang und die Dauer, und drücken Sie „Starten“, um die Sitzung zu beginnen. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Select a session first!</source>
        <translation>Bitte zuerst ein Programm wählen!</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Your changes will take effect during the next tone scheduled tone change.</source>
        <translation>Ihre Änderung wird beim nächsten planmäßigen Tonwechsel wirksam.</translation>
    </message>
    <message>
        <source>No sound output: check your speakers or headphones</source>
        <translation>Keine Tonausgabe: Lautsprecher oder Kopfhörer prüfen</translation>
    </message>
    <message>
        <source>Your Own Sound...</source>
        <translation>Eigener Klang …</translation>
    </message>
    <message>
        <source>Your own sound &quot;%1&quot; is gone: Pink Noise plays instead.</source>
        <translation>Ihr eigener Klang „%1“ ist nicht mehr vorhanden: Stattdessen wird rosa Rauschen abgespielt.</translation>
    </message>
    <message>
        <source>Sound files (%1)</source>
        <translation>Audiodateien (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Choose Your Own Sound</source>
        <translation>Eigenen Klang wählen</translation>
    </message>
    <message>
        <source>&amp;Programs</source>
        <translation>&amp;Programme</translation>
    </message>
    <message>
        <source>&amp;New Program...</source>
        <translation>&amp;Neues Programm …</translation>
    </message>
    <message>
        <source>&amp;Open Program File...</source>
        <translation>Programmdatei ö&amp;ffnen …</translation>
    </message>
    <message>
        <source>&amp;Edit Program...</source>
        <translation>Programm &amp;bearbeiten …</translation>
    </message>
    <message>
        <source>D&amp;uplicate Program...</source>
        <translation>Programm &amp;duplizieren …</translation>
    </message>
    <message>
        <source>&amp;Delete Program</source>
        <translation>Programm &amp;löschen</translation>
    </message>
    <message>
        <source>%1: this program&apos;s file has an error</source>
        <translation>%1: Die Datei dieses Programms enthält einen Fehler</translation>
    </message>
    <message>
        <source>New Program</source>
        <translation>Neues Programm</translation>
    </message>
    <message>
        <source>Open Program File</source>
        <translation>Programmdatei öffnen</translation>
    </message>
    <message>
        <source>Velmora programs (*.velmora)</source>
        <translation>Velmora-Programme (*.velmora)</translation>
    </message>
    <message>
        <source>Edit Program</source>
        <translation>Programm bearbeiten</translation>
    </message>
    <message>
        <source>Duplicate Program</source>
        <translation>Programm duplizieren</translation>
    </message>
    <message>
        <source>Delete Program</source>
        <translation>Programm löschen</translation>
    </message>
    <message>
        <source>Move &quot;%1&quot; to the trash?</source>
        <translation>„%1“ in den Papierkorb verschieben?</translation>
    </message>
    <message>
        <source>Programs</source>
        <translation>Programme</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Export Session...</source>
        <translation>Sitzung &amp;exportieren …</translation>
    </message>
    <message>
        <source>Export Session</source>
        <translation>Sitzung exportieren</translation>
    </message>
    <message>
        <source>Sound files (*.flac *.mp3 *.ogg *.opus *.wav)</source>
        <translation>Audiodateien (*.flac *.mp3 *.ogg *.opus *.wav)</translation>
    </message>
    <message>
        <source>End the file name with .flac, .mp3, .ogg, .opus or .wav.</source>
        <translation>Der Dateiname muss auf .flac, .mp3, .ogg, .opus oder .wav enden.</translation>
    </message>
    <message>
        <source>Exporting the session...</source>
        <translation>Sitzung wird exportiert …</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>%1% done, about %2 left</source>
        <translation>%1&#xa0;% erledigt, noch etwa %2</translation>
    </message>
    <message>
        <source>Session exported to %1</source>
        <translation>Sitzung nach %1 exportiert</translation>
    </message>
    <message>
        <source>Export cancelled: no file written</source>
        <translation>Export abgebrochen: keine Datei geschrieben</translation>
    </message>
    <message>
        <source>The session could not be exported: %1</source>
        <translation>Die Sitzung konnte nicht exportiert werden: %1</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Flashes the whole screen up to 12.5 times a second. Flashing light at these rates can trigger seizures in people with photosensitive epilepsy: uncheck Visualizer if you may be at risk.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Lässt den ganzen Bildschirm bis zu 12,5-mal pro Sekunde aufblitzen. Licht, das in diesem Takt blinkt, kann bei Menschen mit photosensibler Epilepsie Anfälle auslösen: Wenn Sie gefährdet sein könnten, schalten Sie „Visualisieren“ aus.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Klang</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot; for good instead?</source>
        <translation>„%1“ stattdessen endgültig löschen?</translation>
    </message>
    <message>
        <source>Delete for Good</source>
        <translation>Endgültig löschen</translation>
    </message>
    <message>
        <source>More Programs...</source>
        <translation>Weitere Programme …</translation>
    </message>
    <message>
        <source>&amp;Close Window</source>
        <translation>Fenster &amp;schließen</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Health Note</source>
        <translation>&amp;Gesundheitshinweis</translation>
    </message>
    <message>
        <source>&amp;About Velmora</source>
        <translation>Ü&amp;ber Velmora</translation>
    </message>
    <message>
        <source>Health Note</source>
        <translation>Gesundheitshinweis</translation>
    </message>
    <message>
        <source>Velmora is made to help you relax, sleep and wake. It is not a medical treatment and does not take the place of one.</source>
        <translation>Velmora soll Ihnen helfen, sich zu entspannen, einzuschlafen und aufzuwachen. Es ist keine medizinische Behandlung und ersetzt keine.</translation>
    </message>
    <message>
        <source>The Visualizer flashes the whole screen up to 12.5 times a second. Flashing light at these rates can trigger seizures in people with photosensitive epilepsy: if you, or anyone who may see the screen, could be at risk, leave Visualizer unchecked.

Do not listen while you drive or do anything else that needs your attention, and keep the volume low.</source>
        <translation>Die Visualisierung lässt den ganzen Bildschirm bis zu 12,5-mal pro Sekunde blinken. Blinkendes Licht in diesem Takt kann bei Menschen mit photosensibler Epilepsie Anfälle auslösen: Wenn Sie oder jemand, der den Bildschirm sehen kann, gefährdet sein könnten, lassen Sie „Visualisieren“ ausgeschaltet.

Hören Sie nicht zu, während Sie Auto fahren oder etwas anderes tun, das Ihre Aufmerksamkeit braucht, und halten Sie die Lautstärke niedrig.</translation>
    </message>
    <message>
        <source>About Velmora</source>
        <translation>Über Velmora</translation>
    </message>
    <message>
        <source>A brainwave-entrainment player: a beat in your headphones, a calm ambient sound and, if you wish, a flashing light, moving through the stages of a program to help you fall asleep or wake up.</source>
        <translation>Ein Player zur Gehirnwellen-Synchronisation: ein Beat in Ihren Kopfhörern, ein ruhiger Hintergrundklang und, wenn Sie möchten, ein blinkendes Licht, die sich durch die Phasen eines Programms bewegen, um Ihnen beim Einschlafen oder Aufwachen zu helfen.</translation>
    </message>
    <message>
        <source>Move to &amp;Trash</source>
        <translation>In den &amp;Papierkorb verschieben</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
</context>
<context>
    <name>OwnSound</name>
    <message>
        <source>Your own sound &quot;%1&quot; is missing.</source>
        <translation>Ihr eigener Klang „%1“ fehlt.</translation>
    </message>
    <message>
        <source>Your own sound &quot;%1&quot; cannot be read.</source>
        <translation>Ihr eigener Klang „%1“ kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Your own sound &quot;%1&quot; is not a sound file Velmora can play.</source>
        <translation>Ihr eigener Klang „%1“ ist keine Audiodatei, die Velmora abspielen kann.</translation>
    </message>
    <message>
        <source>Your own sound &quot;%1&quot; holds no sound.</source>
        <translation>Ihr eigener Klang „%1“ enthält keinen Ton.</translation>
    </message>
    <message>
        <source>Your own sound &quot;%1&quot; is damaged part way through.</source>
        <translation>Ihr eigener Klang „%1“ ist mittendrin beschädigt.</translation>
    </message>
    <message>
        <source>Your own sound &quot;%1&quot;: a sample rate of %2 Hz cannot be played.</source>
        <translation>Ihr eigener Klang „%1“: Eine Abtastrate von %2 Hz kann nicht abgespielt werden.</translation>
    </message>
    <message>
        <source>Your own sound &quot;%1&quot; has %2 channels: Velmora plays at most %3.</source>
        <translation>Ihr eigener Klang „%1“ hat %2 Kanäle: Velmora spielt höchstens %3 ab.</translation>
    </message>
</context>
<context>
    <name>ProgramCatalogue</name>
    <message>
        <source>Active Concentration</source>
        <translation>Aktive Konzentration</translation>
    </message>
    <message>
        <source>This program will raise your brain wave frequency, allowing you maximum alertness to tackle whatever deserves your complete attention.</source>
        <translation>Dieses Programm hebt die Frequenz Ihrer Gehirnwellen an und macht Sie hellwach für alles, was Ihre volle Aufmerksamkeit verdient.</translation>
    </message>
    <message>
        <source>Complete Meditation</source>
        <translation>Tiefenmeditation</translation>
    </message>
    <message>
        <source>This program will take you from the average waking frequency to the low delta frequencies to take you away from it all. At the bottom of the frequency range you will be presented with blue light, proven to react with your circadian rhythm to help keep you awake. This will allow you full control of your mind as you journey through this relaxing state.</source>
        <translation>Dieses Programm führt Sie von der üblichen Wachfrequenz hinab zu den tiefen Delta-Frequenzen, weit weg vom Alltag. Am tiefsten Punkt sehen Sie blaues Licht, das nachweislich auf den zirkadianen Rhythmus wirkt und Sie wach hält. So behalten Sie die volle Kontrolle über Ihren Geist, während Sie diesen entspannten Zustand durchwandern.</translation>
    </message>
    <message>
        <source>Deep Sleep</source>
        <translation>Tiefschlaf</translation>
    </message>
    <message>
        <source>Like the previous program, this one also takes you down from normal waking levels to the delta levels associated with deep sleep and loss of body awareness. It uses long-wavelength red light, which has less effect on the circadian system that blue light, allowing you to drift into a restful slumber.</source>
        <translation>Wie das vorige Programm führt auch dieses vom normalen Wachzustand hinab zu den Delta-Frequenzen, die zu Tiefschlaf und schwindendem Körpergefühl gehören. Es nutzt langwelliges rotes Licht, das den zirkadianen Rhythmus weniger beeinflusst als blaues, sodass Sie in einen erholsamen Schlaf sinken.</translation>
    </message>
    <message>
        <source>Deep Thought Meditation</source>
        <translation>Tiefe Versenkung</translation>
    </message>
    <message>
        <source>Unlike the Complete Meditation program, this one will only lower you down to the theta wave state. This frequency is associated with deep meditation and will allow you more brain activity during your session. It uses the same blue light to help keep your circadian rhythm in the waking state.</source>
        <translation>Anders als „Tiefenmeditation“ führt dieses Programm nur bis in den Theta-Zustand. Diese Frequenz gehört zur tiefen Meditation und lässt Ihrem Gehirn während der Sitzung mehr Aktivität. Es nutzt dasselbe blaue Licht, damit Ihr zirkadianer Rhythmus im Wachzustand bleibt.</translation>
    </message>
    <message>
        <source>Dream Sleep</source>
        <translation>Traumschlaf</translation>
    </message>
    <message>
        <source>This program also takes you down to the theta wave state, but uses red light for minimal effect on the circadian rhythm. During sleep, the theta wave frequencies are associated with REM sleep and a period of dreaming.</source>
        <translation>Auch dieses Programm führt in den Theta-Zustand, nutzt aber rotes Licht, das den zirkadianen Rhythmus kaum beeinflusst. Im Schlaf gehören Theta-Frequenzen zum REM-Schlaf, der Phase der Träume.</translation>
    </message>
    <message>
        <source>Morning Wake</source>
        <translation>Morgendliches Erwachen</translation>
    </message>
    <message>
        <source>This selection is designed for short session that will invigorate your mind and bring it up from the lower frequencies associated with sleep. All of the colors used during this session contain blue light, which reacts with circadian system to bring you to a waking state.</source>
        <translation>Dieses Programm ist für kurze Sitzungen gedacht, die Ihren Geist beleben und ihn aus den tiefen Frequenzen des Schlafs heraufholen. Alle Farben dieser Sitzung enthalten blaues Licht, das über den zirkadianen Rhythmus wach macht.</translation>
    </message>
    <message>
        <source>Quick Meditation</source>
        <translation>Kurzmeditation</translation>
    </message>
    <message>
        <source> This program is designed for shorter duration meditation sessions. It will only take you down to the alpha wave state, this will allow a quick relaxation without making it difficult to bring yourself back to an awake and fully alert state.</source>
        <translation>Dieses Programm ist für kürzere Meditationssitzungen gedacht. Es führt nur bis in den Alpha-Zustand: Sie entspannen sich schnell und finden danach mühelos in einen wachen, voll aufmerksamen Zustand zurück.</translation>
    </message>
    <message>
        <source>Relaxed to Deep Thought</source>
        <translation>Entspannt in tiefe Versenkung</translation>
    </message>
    <message>
        <source>This program is exactly like the Deep Thought Meditation program, except it begins your journey at the high alpha wave state. This is beneficial if you are already in a relaxed state and find the Deep Thought Meditation program starts off at too high a frequency.</source>
        <translation>Dieses Programm gleicht „Tiefe Versenkung“, beginnt die Reise aber im hohen Alpha-Zustand. Das hilft, wenn Sie schon entspannt sind und „Tiefe Versenkung“ für Sie mit einer zu hohen Frequenz beginnt.</translation>
    </message>
    <message>
        <source>Relaxed to Complete Meditation</source>
        <translation>Entspannt zur Tiefenmeditation</translation>
    </message>
    <message>
        <source>This program is equivalent to the Complete Meditation program in the same way that the Relaxed to Deep Thought program is similar to Deep Thought Meditation. Use it if you are beginning in a relaxed state and want to go down to a deep meditation.</source>
        <translation>Dieses Programm verhält sich zu „Tiefenmeditation“ wie „Entspannt in tiefe Versenkung“ zu „Tiefe Versenkung“. Nutzen Sie es, wenn Sie schon entspannt beginnen und in eine tiefe Meditation sinken möchten.</translation>
    </message>
    <message>
        <source>Tired to Deep Sleep</source>
        <translation>Müde in den Tiefschlaf</translation>
    </message>
    <message>
        <source>This program is designed for people who are already tired or relaxed and want to go down to the sleep state that the Deep Sleep program induces.</source>
        <translation>Dieses Programm ist für alle gedacht, die schon müde oder entspannt sind und in den Schlafzustand sinken möchten, den „Tiefschlaf“ herbeiführt.</translation>
    </message>
    <message>
        <source>Tired to Dreaming</source>
        <translation>Müde in den Traumschlaf</translation>
    </message>
    <message>
        <source>This program is designed for people who are already tired or relaxed and want to go down to the sleep state that the Dream Sleep program induces.</source>
        <translation>Dieses Programm ist für alle gedacht, die schon müde oder entspannt sind und in den Schlafzustand sinken möchten, den „Traumschlaf“ herbeiführt.</translation>
    </message>
</context>
<context>
    <name>ProgramChoice</name>
    <message>
        <source>This program&apos;s file has an error.</source>
        <translation>Die Datei dieses Programms enthält einen Fehler.</translation>
    </message>
    <message>
        <source>%1 (error)</source>
        <translation>%1 (fehlerhaft)</translation>
    </message>
</context>
<context>
    <name>ProgramEditor</name>
    <message>
        <source>Program</source>
        <translation>Programm</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>&amp;Description:</source>
        <translation>&amp;Beschreibung:</translation>
    </message>
    <message>
        <source>&amp;Stages, in the order they play:</source>
        <translation>&amp;Phasen in der Reihenfolge der Wiedergabe:</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Beat from (Hz)</source>
        <translation>Beat von (Hz)</translation>
    </message>
    <message>
        <source>Beat to (Hz)</source>
        <translation>Beat bis (Hz)</translation>
    </message>
    <message>
        <source>Colour from</source>
        <translation>Farbe von</translation>
    </message>
    <message>
        <source>Colour to</source>
        <translation>Farbe bis</translation>
    </message>
    <message>
        <source>&amp;Add Stage</source>
        <translation>Phase &amp;hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Remove Stage</source>
        <translation>Phase &amp;entfernen</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>Nach &amp;unten</translation>
    </message>
    <message>
        <source>The beat over a session of %1:</source>
        <translation>Der Beat in einer Sitzung von %1:</translation>
    </message>
    <message>
        <source>Stage %1, %2: %3</source>
        <translation>Phase %1, %2: %3</translation>
    </message>
    <message>
        <source>A program needs a name.</source>
        <translation>Ein Programm braucht einen Namen.</translation>
    </message>
    <message>
        <source>Name: a program needs a name.</source>
        <translation>Name: Ein Programm braucht einen Namen.</translation>
    </message>
    <message>
        <source>A program needs at least one stage.</source>
        <translation>Ein Programm braucht mindestens eine Phase.</translation>
    </message>
    <message>
        <source>Write a time such as 90s, 5m or 1h30m, a share of the session such as 20%, or rest.</source>
        <translation>Geben Sie eine Zeit wie 90s, 5m oder 1h30m, einen Anteil der Sitzung wie 20% oder „rest“ ein.</translation>
    </message>
    <message>
        <source>Stage %1 takes the rest already; only one stage may.</source>
        <translation>Phase %1 nimmt schon den Rest; das darf nur eine Phase.</translation>
    </message>
    <message>
        <source>The shares of the session come to more than 100%.</source>
        <translation>Die Anteile der Sitzung ergeben mehr als 100&#xa0;%.</translation>
    </message>
    <message>
        <source>Write a beat from 0.5 to 40 Hz.</source>
        <translation>Geben Sie einen Beat von 0.5 bis 40 Hz ein.</translation>
    </message>
    <message>
        <source>Write one of %1, or #rrggbb.</source>
        <translation>Geben Sie #rrggbb oder eine dieser Farben ein: %1.</translation>
    </message>
    <message>
        <source>The plot returns when every stage can be read.</source>
        <translation>Das Diagramm erscheint wieder, sobald alle Phasen gültig sind.</translation>
    </message>
    <message>
        <source>Las&amp;ts the rest of the session</source>
        <translation>Füllt den &amp;Rest der Sitzung</translation>
    </message>
    <message>
        <source>&amp;Plot a session of:</source>
        <translation>&amp;Verlauf einer Sitzung von:</translation>
    </message>
    <message>
        <source> min</source>
        <translation> Min.</translation>
    </message>
    <message>
        <source>&amp;yellow</source>
        <translation>&amp;Gelb</translation>
    </message>
    <message>
        <source>&amp;red</source>
        <translation>&amp;Rot</translation>
    </message>
    <message>
        <source>&amp;blue</source>
        <translation>&amp;Blau</translation>
    </message>
    <message>
        <source>&amp;magenta</source>
        <translation>&amp;Magenta</translation>
    </message>
    <message>
        <source>&amp;cyan</source>
        <translation>&amp;Cyan</translation>
    </message>
    <message>
        <source>rest</source>
        <translation>Rest</translation>
    </message>
    <message>
        <source>Save the changes to &quot;%1&quot; before closing?</source>
        <translation>Änderungen an „%1“ vor dem Schließen speichern?</translation>
    </message>
    <message>
        <source>If you discard them, they are lost.</source>
        <translation>Wenn Sie sie verwerfen, gehen sie verloren.</translation>
    </message>
    <message>
        <source>It cannot be saved yet: %1</source>
        <translation>Es kann noch nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Verwerfen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Other Colour...</source>
        <translation>&amp;Andere Farbe …</translation>
    </message>
    <message>
        <source>Stage Colour</source>
        <translation>Farbe der Phase</translation>
    </message>
</context>
<context>
    <name>ProgramFile</name>
    <message>
        <source>%1: there is no such file</source>
        <translation>%1: Diese Datei gibt es nicht</translation>
    </message>
    <message>
        <source>%1: the file cannot be read: %2</source>
        <translation>%1: Die Datei kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1: the file is larger than 1 MiB; a program file is a few lines of text</source>
        <translation>%1: Die Datei ist größer als 1 MiB; eine Programmdatei hat nur wenige Zeilen Text</translation>
    </message>
    <message>
        <source>%1: line %2: %3</source>
        <translation>%1: Zeile %2: %3</translation>
    </message>
    <message>
        <source>%1: Stage %2, %3 (line %4): %5</source>
        <translation>%1: Stage %2, %3 (Zeile %4): %5</translation>
    </message>
    <message>
        <source>this is not a text file (it holds a zero byte)</source>
        <translation>dies ist keine Textdatei (sie enthält ein Null-Byte)</translation>
    </message>
    <message>
        <source>the text is not UTF-8</source>
        <translation>der Text ist kein UTF-8</translation>
    </message>
    <message>
        <source>%1: there is no [Velmora Program] group</source>
        <translation>%1: Es gibt keine Gruppe [Velmora Program]</translation>
    </message>
    <message>
        <source>[Velmora Program] has no Name</source>
        <translation>In [Velmora Program] fehlt der Schlüssel Name</translation>
    </message>
    <message>
        <source>[%1]: stages are numbered from 1 to %2, as [Stage 1]</source>
        <translation>[%1]: Phasen sind von 1 bis %2 nummeriert, wie [Stage 1]</translation>
    </message>
    <message>
        <source>the program has no stages; add a [Stage 1] group</source>
        <translation>das Programm hat keine Phasen; fügen Sie eine Gruppe [Stage 1] hinzu</translation>
    </message>
    <message>
        <source>%1: Stage %2 (line %3): there is no %4</source>
        <translation>%1: Stage %2 (Zeile %3): %4 fehlt</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a length; write a time such as 90s, 5m or 1h30m, a share of the session such as 20%, or rest</source>
        <translation>„%1“ ist keine Dauer; schreiben Sie eine Zeit wie 90s, 5m oder 1h30m, einen Anteil der Sitzung wie 20% oder rest</translation>
    </message>
    <message>
        <source>Stage %1 takes the rest already; only one stage may</source>
        <translation>Stage %1 nimmt schon den Rest; das darf nur eine Phase</translation>
    </message>
    <message>
        <source>the shares of the session come to more than 100%</source>
        <translation>die Anteile der Sitzung ergeben mehr als 100&#xa0;%</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a beat from 0.5 to 40 Hz; write one such as 8, or a ramp such as 18 to 8</source>
        <translation>„%1“ ist kein Beat von 0.5 bis 40 Hz; schreiben Sie einen wie 8 oder einen Verlauf wie 18 to 8</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a kind of tone; write one of %2</source>
        <translation>„%1“ ist keine Art von Ton; schreiben Sie eine von %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a colour; write one of %2 or #rrggbb, or a ramp such as yellow to blue</source>
        <translation>„%1“ ist keine Farbe; schreiben Sie eine von %2 oder #rrggbb oder einen Verlauf wie yellow to blue</translation>
    </message>
    <message>
        <source>it is a folder, a pipe or a device, not a regular file</source>
        <translation>es ist ein Ordner, eine Pipe oder ein Gerät, keine gewöhnliche Datei</translation>
    </message>
</context>
<context>
    <name>ProgramLibrary</name>
    <message>
        <source>%1: the program could not be saved: %2</source>
        <translation>%1: Das Programm konnte nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>%1: the program could not be moved to the trash: %2</source>
        <translation>%1: Das Programm konnte nicht in den Papierkorb verschoben werden: %2</translation>
    </message>
    <message>
        <source>%1: the programs folder cannot be read: %2</source>
        <translation>%1: Der Programmordner kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1: the program could not be deleted: %2</source>
        <translation>%1: Das Programm konnte nicht gelöscht werden: %2</translation>
    </message>
    <message>
        <source>its name is too long for the trash</source>
        <translation>sein Name ist zu lang für den Papierkorb</translation>
    </message>
</context>
<context>
    <name>StagePlanner</name>
    <message>
        <source>This program&apos;s shares of the session leave no time for its fixed stages.</source>
        <translation>Die Anteile dieses Programms lassen keine Zeit für seine festen Phasen.</translation>
    </message>
    <message>
        <source>This program needs at least %1.</source>
        <translation>Dieses Programm braucht mindestens %1.</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 Min.</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 Std.</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 Std. %2 Min.</translation>
    </message>
</context>
<context>
    <name>Timeline</name>
    <message>
        <source>Ending...</source>
        <translation>Wird beendet …</translation>
    </message>
    <message>
        <source>Time Left: %1 Press esc to exit visualizer</source>
        <translation>Restzeit: %1 – Esc zum Schließen</translation>
    </message>
</context>
<context>
    <name>ToneKind</name>
    <message>
        <source>Headphones required for best results</source>
        <translation>Für beste Wirkung Kopfhörer verwenden</translation>
    </message>
    <message>
        <source>Plays on speakers or headphones</source>
        <translation>Über Lautsprecher oder Kopfhörer</translation>
    </message>
    <message>
        <source>On speakers, choose Isochronic or Monaural in the Sound menu</source>
        <translation>Für Lautsprecher im Menü „Klang“ isochron oder monaural wählen</translation>
    </message>
    <message>
        <source>&amp;Binaural Beat (Headphones)</source>
        <translation>&amp;Binauraler Beat (Kopfhörer)</translation>
    </message>
    <message>
        <source>&amp;Isochronic Pulses (Speakers)</source>
        <translation>&amp;Isochrone Pulse (Lautsprecher)</translation>
    </message>
    <message>
        <source>&amp;Monaural Beat (Speakers)</source>
        <translation>&amp;Monauraler Beat (Lautsprecher)</translation>
    </message>
</context>
<context>
    <name>TonePlayer</name>
    <message>
        <source>Binaural tone</source>
        <translation>Binauralton</translation>
    </message>
</context>
</TS>
