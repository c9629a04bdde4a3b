<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>common</name>
    <message>
        <source>Font Size</source>
        <translation>Taille police</translation>
    </message>
    <message>
        <source>Total Number of Questions</source>
        <translation>Nombre total de questions</translation>
    </message>
    <message>
        <source>Question Number</source>
        <translation>Numéro de question</translation>
    </message>
    <message>
        <source>is blank, but must be a number</source>
        <translation>est vide, mais doit être un nombre</translation>
    </message>
    <message>
        <source>%1 is not a number</source>
        <translation>%1 n&apos;est pas un nombre</translation>
    </message>
    <message>
        <source>%1 is out of range; use a size from 10 to 60</source>
        <translation>%1 est hors limites&#xa0;; choisissez une taille de 10 à 60</translation>
    </message>
    <message>
        <source>is %1, but a lesson needs at least 1 question</source>
        <translation>vaut %1, mais une leçon doit avoir au moins 1 question</translation>
    </message>
    <message>
        <source>Correct Ans.</source>
        <translation>Bonne rép.</translation>
    </message>
    <message>
        <source>Correct Ans. Sound</source>
        <translation>Son de la bonne rép.</translation>
    </message>
    <message>
        <source>Wrong Ans1.</source>
        <translation>1re fausse rép.</translation>
    </message>
    <message>
        <source>Wrong Ans1. Sound</source>
        <translation>Son de la 1re fausse rép.</translation>
    </message>
    <message>
        <source>Wrong Ans2.</source>
        <translation>2e fausse rép.</translation>
    </message>
    <message>
        <source>Wrong Ans2. Sound</source>
        <translation>Son de la 2e fausse rép.</translation>
    </message>
    <message>
        <source>Wrong Ans3.</source>
        <translation>3e fausse rép.</translation>
    </message>
    <message>
        <source>Wrong Ans3. Sound</source>
        <translation>Son de la 3e fausse rép.</translation>
    </message>
    <message>
        <source>is blank</source>
        <translation>est vide</translation>
    </message>
    <message>
        <source>%1 is an answer already; a learner sees two answers alike</source>
        <translation>%1 est déjà une réponse&#xa0;; l&apos;élève verrait deux réponses identiques</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Question Sound</source>
        <translation>Son de la question</translation>
    </message>
    <message>
        <source>%1 names no file</source>
        <translation>%1 ne désigne aucun fichier</translation>
    </message>
    <message>
        <source>is missing: the file is shorter than one record of %1 bytes</source>
        <translation>est absent&#xa0;: le fichier est plus court qu&apos;une fiche de %1 octets</translation>
    </message>
    <message>
        <source>no lesson file was chosen</source>
        <translation>aucun fichier de leçon n&apos;a été choisi</translation>
    </message>
    <message>
        <source>cannot be opened: %1</source>
        <translation>ouverture impossible&#xa0;: %1</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>lecture impossible&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n question(s)</source>
        <translation>
            <numerusform>%n question</numerusform>
            <numerusform>%n questions</numerusform>
        </translation>
    </message>
    <message>
        <source>Input past end of file</source>
        <translation>Lecture au-delà de la fin du fichier</translation>
    </message>
    <message>
        <source>Another program has changed or moved this lesson.</source>
        <translation>Un autre programme a modifié ou déplacé cette leçon.</translation>
    </message>
    <message>
        <source>Shows this help and ends.</source>
        <translation>Affiche cette aide et quitte.</translation>
    </message>
    <message>
        <source>Shows the version and ends.</source>
        <translation>Affiche la version et quitte.</translation>
    </message>
    <message>
        <source>A lesson file to open at once, as if chosen in the Open dialog.</source>
        <translation>Un fichier de leçon à ouvrir tout de suite, comme s&apos;il était choisi dans la boîte de dialogue Ouvrir.</translation>
    </message>
    <message>
        <source>Only one lesson can be opened.</source>
        <translation>Une seule leçon peut être ouverte.</translation>
    </message>
    <message>
        <source>%1 needs a graphical desktop: no display found (DISPLAY and WAYLAND_DISPLAY are unset)</source>
        <translation>%1 a besoin d&apos;un bureau graphique&#xa0;: aucun affichage trouvé (DISPLAY et WAYLAND_DISPLAY ne sont pas définies)</translation>
    </message>
    <message>
        <source>unfinished</source>
        <translation>inachevée</translation>
    </message>
    <message>
        <source>finished</source>
        <translation>terminée</translation>
    </message>
    <message>
        <source>ended early</source>
        <translation>arrêtée avant la fin</translation>
    </message>
    <message>
        <source>closed</source>
        <translation>fermée</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Learner</source>
        <translation>Élève</translation>
    </message>
    <message>
        <source>Lesson</source>
        <translation>Leçon</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Questions</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Pourcentage</translation>
    </message>
    <message>
        <source>Grade</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>practice, %1</source>
        <translation>révision, %1</translation>
    </message>
    <message>
        <source>no error</source>
        <translation>aucune erreur</translation>
    </message>
    <message>
        <source>the history file cannot be opened or written here</source>
        <translation>le fichier d&apos;historique ne peut être ni ouvert ni écrit ici</translation>
    </message>
    <message>
        <source>another program kept the history busy</source>
        <translation>un autre programme a occupé l&apos;historique trop longtemps</translation>
    </message>
    <message>
        <source>the history file is damaged</source>
        <translation>le fichier d&apos;historique est endommagé</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <source>the history was written by a newer version of quizmaker</source>
        <translation>l&apos;historique a été écrit par une version plus récente de quizmaker</translation>
    </message>
    <message>
        <source>the history database failed</source>
        <translation>la base de données de l&apos;historique a rencontré une erreur</translation>
    </message>
    <message>
        <source>the speech library libespeak-ng is not installed (Debian package libespeak-ng1)</source>
        <translation>la bibliothèque de synthèse vocale libespeak-ng n&apos;est pas installée (paquet Debian libespeak-ng1)</translation>
    </message>
    <message>
        <source>the speech library libespeak-ng lacks %1</source>
        <translation>il manque %1 à la bibliothèque de synthèse vocale libespeak-ng</translation>
    </message>
    <message>
        <source>the speech library found no voice data (Debian package espeak-ng-data)</source>
        <translation>la bibliothèque de synthèse vocale n&apos;a trouvé aucune donnée de voix (paquet Debian espeak-ng-data)</translation>
    </message>
    <message numerus="yes">
        <source>is %1, but the file holds only %n question record(s)</source>
        <translation>
            <numerusform>vaut %1, mais le fichier ne contient que %n fiche de question</numerusform>
            <numerusform>vaut %1, mais le fichier ne contient que %n fiches de question</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: cannot be read</source>
        <translation>%1&#xa0;: lecture impossible</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>Show in &amp;Folder</source>
        <translation>Afficher dans le &amp;dossier</translation>
    </message>
    <message>
        <source>Nothing on this computer could show %1. The file is saved there.</source>
        <translation>Aucun programme de cet ordinateur ne peut afficher %1. Le fichier y est bien enregistré.</translation>
    </message>
    <message>
        <source>No error</source>
        <translation>Aucune erreur</translation>
    </message>
    <message>
        <source>Unknown command</source>
        <translation>Commande inconnue</translation>
    </message>
    <message>
        <source>No device name given</source>
        <translation>Aucun nom de périphérique indiqué</translation>
    </message>
    <message>
        <source>Device name holds a double quote</source>
        <translation>Le nom du périphérique contient un guillemet double</translation>
    </message>
    <message>
        <source>Unexpected words after the device name</source>
        <translation>Mots inattendus après le nom du périphérique</translation>
    </message>
    <message>
        <source>Play is only supported with wait</source>
        <translation>Play n&apos;est pris en charge qu&apos;avec wait</translation>
    </message>
    <message>
        <source>Sound file not found</source>
        <translation>Fichier son introuvable</translation>
    </message>
    <message>
        <source>Not a WAV file</source>
        <translation>Ce n&apos;est pas un fichier WAV</translation>
    </message>
    <message>
        <source>WAV file holds no sound</source>
        <translation>Le fichier WAV ne contient aucun son</translation>
    </message>
    <message>
        <source>Sample rate or channel count not supported</source>
        <translation>Fréquence d&apos;échantillonnage ou nombre de canaux non pris en charge</translation>
    </message>
    <message>
        <source>Device already open</source>
        <translation>Périphérique déjà ouvert</translation>
    </message>
    <message>
        <source>Device not open</source>
        <translation>Périphérique non ouvert</translation>
    </message>
    <message>
        <source>A sound is playing</source>
        <translation>Un son est en cours de lecture</translation>
    </message>
    <message>
        <source>No sound server</source>
        <translation>Aucun serveur de son</translation>
    </message>
    <message>
        <source>Playback failed</source>
        <translation>Échec de la lecture</translation>
    </message>
    <message>
        <source>Recording failed</source>
        <translation>Échec de l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
    <message>
        <source>slot %1 holds the control character U+%2, which the editor refuses in a lesson</source>
        <translation>le champ %1 contient le caractère de contrôle U+%2, que l&apos;éditeur refuse dans une leçon</translation>
    </message>
    <message>
        <source>The disk could not be read or written</source>
        <translation>Le disque n&apos;a pas pu être lu ou écrit</translation>
    </message>
    <message>
        <source>The file was written, but its folder could not be flushed to the disk: it may not survive a power cut</source>
        <translation>Le fichier a été écrit, mais son dossier n&apos;a pas pu être vidé sur le disque&#xa0;: il pourrait ne pas survivre à une coupure de courant</translation>
    </message>
    <message>
        <source>The file has other names (hard links), from which a new file in its place would part it</source>
        <translation>Le fichier a d&apos;autres noms (liens physiques), dont un nouveau fichier à sa place le séparerait</translation>
    </message>
    <message>
        <source>the history file is damaged, and another program has it open</source>
        <translation>le fichier d&apos;historique est endommagé, et un autre programme l&apos;a ouvert</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Identifiant</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Ordinateur</translation>
    </message>
    <message>
        <source>Lesson SHA-256</source>
        <translation>SHA-256 de la leçon</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Exercice</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>Right answer</source>
        <translation>Bonne réponse</translation>
    </message>
    <message>
        <source>First answer</source>
        <translation>Première réponse</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Juste</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Secondes</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>À revoir le</translation>
    </message>
    <message>
        <source>Days overdue</source>
        <translation>Jours de retard</translation>
    </message>
</context>
<context>
    <name>editor</name>
    <message>
        <source>That filename is illegal.</source>
        <translation>Ce nom de fichier n&apos;est pas valide.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Le disque est plein.</translation>
    </message>
    <message>
        <source>That device appears to be unavailable.</source>
        <translation>Ce périphérique semble indisponible.</translation>
    </message>
    <message>
        <source>That path doesn&apos;t exist.</source>
        <translation>Ce chemin n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Can&apos;t open your file for that type of access.</source>
        <translation>Impossible d&apos;ouvrir votre fichier pour ce type d&apos;accès.</translation>
    </message>
    <message>
        <source>That file is already open.</source>
        <translation>Ce fichier est déjà ouvert.</translation>
    </message>
    <message>
        <source>This file has a nonstandard end-of-file marker,or an attempt was made to read beyond the end-of-file marker.</source>
        <translation>Ce fichier a une marque de fin de fichier non standard, ou une lecture au-delà de la marque de fin de fichier a été tentée.</translation>
    </message>
    <message>
        <source>The disk is not ready.</source>
        <translation>Le disque n&apos;est pas prêt.</translation>
    </message>
    <message>
        <source>Total Number of Questions is blank: 1 is kept</source>
        <translation>Nombre total de questions vide&#xa0;: 1 est retenu</translation>
    </message>
    <message>
        <source>Total Number of Questions %1 is less than 1: 1 is kept</source>
        <translation>Nombre total de questions %1 inférieur à 1&#xa0;: 1 est retenu</translation>
    </message>
    <message>
        <source>Total Number of Questions %1 is more than the %2: %3 is kept</source>
        <translation>Nombre total de questions %1 supérieur au nombre de questions (%2)&#xa0;: %3 est retenu</translation>
    </message>
    <message>
        <source>Font size %1 is more than %2: 45 is kept</source>
        <translation>Taille police %1 supérieure à %2&#xa0;: 45 est retenu</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Correct Ans.</source>
        <translation>Bonne rép.</translation>
    </message>
    <message>
        <source>Wrong Ans1.</source>
        <translation>1re fausse rép.</translation>
    </message>
    <message>
        <source>Wrong Ans2.</source>
        <translation>2e fausse rép.</translation>
    </message>
    <message>
        <source>Wrong Ans3.</source>
        <translation>3e fausse rép.</translation>
    </message>
    <message>
        <source>Sound File</source>
        <translation>Fichier son</translation>
    </message>
    <message>
        <source>Quillmark</source>
        <extracomment>The program&apos;s name; keep it.</extracomment>
        <translation>Quillmark</translation>
    </message>
    <message>
        <source>Record Editor</source>
        <translation>Éditeur de fiches</translation>
    </message>
    <message>
        <source>%1: Record %2 of %3</source>
        <translation>%1&#xa0;: fiche %2 sur %3</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>Text File  (*.txt)</source>
        <translation>Fichier texte  (*.txt)</translation>
    </message>
    <message>
        <source> All Files (*.*)</source>
        <translation> Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>Create File?</source>
        <translation>Créer le fichier&#xa0;?</translation>
    </message>
    <message>
        <source>The file %1 does not exist. Do you want to create it?</source>
        <translation>Le fichier %1 n&apos;existe pas. Voulez-vous le créer&#xa0;?</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
    <message>
        <source>Alt+A  Add a record after the last
Alt+D  Delete the record shown
Alt+P, Page Up  Previous record
Alt+N, Page Down  Next record
Alt+I  Insert a question after the one shown
Alt+U, Alt+W  Move the question up, down
Alt+T  Table view, and back (Alt+R)
Ctrl+Z, Ctrl+Shift+Z  Undo, redo
Ctrl+V in the table  Paste rows from a spreadsheet
Alt+O  Open File
Alt+X  Exit
F1  These keys</source>
        <translation>Alt+A  Ajouter une fiche après la dernière
Alt+S  Supprimer la fiche affichée
Alt+P, Page Up  Fiche précédente
Alt+N, Page Down  Fiche suivante
Alt+I  Insérer une question après celle affichée
Alt+M, Alt+D  Monter, descendre la question
Alt+T  Vue en tableau, et retour (Alt+F)
Ctrl+Z, Ctrl+Shift+Z  Annuler, refaire
Ctrl+V dans le tableau  Coller des lignes d&apos;un tableur
Alt+O  Ouvrir un fichier
Alt+Q  Quitter
F1  Ces touches</translation>
    </message>
    <message>
        <source>File Error</source>
        <translation>Erreur de fichier</translation>
    </message>
    <message>
        <source>Can&apos;t open that file!  %1</source>
        <translation>Impossible d&apos;ouvrir ce fichier&#xa0;!  %1</translation>
    </message>
    <message>
        <source>That file is not a lesson file.</source>
        <translation>Ce fichier n&apos;est pas un fichier de leçon.</translation>
    </message>
    <message>
        <source>Not a Whole Number of Records</source>
        <translation>Fiche incomplète</translation>
    </message>
    <message>
        <source>The last %1 bytes of %2 are not a whole record. A lesson ends so when the editor was stopped while saving; any other file is not a lesson.

Cut those %1 bytes and edit the lesson? No leaves the file as it is.</source>
        <translation>Les %1 derniers octets de %2 ne forment pas une fiche complète. Une leçon se termine ainsi quand l&apos;éditeur a été arrêté pendant un enregistrement&#xa0;; tout autre fichier n&apos;est pas une leçon.

Couper ces %1 octets et modifier la leçon&#xa0;? «&#xa0;Non&#xa0;» laisse le fichier tel quel.</translation>
    </message>
    <message>
        <source>Empty File</source>
        <translation>Fichier vide</translation>
    </message>
    <message>
        <source>The file %1 is empty. Do you want to make it a new lesson?</source>
        <translation>Le fichier %1 est vide. Voulez-vous en faire une nouvelle leçon&#xa0;?</translation>
    </message>
    <message>
        <source>Lesson Cannot Be Written</source>
        <translation>Impossible d&apos;écrire la leçon</translation>
    </message>
    <message>
        <source>This lesson is on a read-only disk or file system, so it cannot be changed there. Copy it to a folder you can write to, then open the copy.</source>
        <translation>Cette leçon se trouve sur un disque ou un système de fichiers en lecture seule&#xa0;: elle ne peut pas y être modifiée. Copiez-la dans un dossier où vous pouvez écrire, puis ouvrez la copie.</translation>
    </message>
    <message>
        <source>You have no permission to change this lesson file. Ask its owner, or copy it to a folder of your own and open the copy.</source>
        <translation>Vous n&apos;avez pas le droit de modifier ce fichier de leçon. Demandez à son propriétaire, ou copiez-le dans un de vos dossiers et ouvrez la copie.</translation>
    </message>
    <message>
        <source>You have no permission to create files in this folder. Choose a folder of your own for the new lesson.</source>
        <translation>Vous n&apos;avez pas le droit de créer des fichiers dans ce dossier. Choisissez un de vos dossiers pour la nouvelle leçon.</translation>
    </message>
    <message>
        <source>Lesson Changed Elsewhere</source>
        <translation>Leçon modifiée ailleurs</translation>
    </message>
    <message>
        <source>Another program has changed or moved this lesson since you opened it.

Choose Yes to keep your version, with the change you are making, as a new lesson beside it: %1. The editor then opens that one.

Choose No to open the lesson as the other program left it. Your change to it here is then dropped.</source>
        <translation>Un autre programme a modifié ou déplacé cette leçon depuis que vous l&apos;avez ouverte.

Choisissez «&#xa0;Oui&#xa0;» pour garder votre version, avec la modification en cours, comme nouvelle leçon à côté d&apos;elle&#xa0;: %1. L&apos;éditeur ouvre alors cette nouvelle leçon.

Choisissez «&#xa0;Non&#xa0;» pour ouvrir la leçon telle que l&apos;autre programme l&apos;a laissée. Votre modification faite ici est alors abandonnée.</translation>
    </message>
    <message>
        <source>Another program has changed or moved this lesson since you opened it.

Choose Yes to keep your version, with the change you are making, as a new lesson beside it: %1.

Choose No to leave the lesson as the other program left it. Your version of it is then dropped.</source>
        <translation>Un autre programme a modifié ou déplacé cette leçon depuis que vous l&apos;avez ouverte.

Choisissez «&#xa0;Oui&#xa0;» pour garder votre version, avec la modification en cours, comme nouvelle leçon à côté d&apos;elle&#xa0;: %1.

Choisissez «&#xa0;Non&#xa0;» pour conserver la leçon dans l&apos;état où l&apos;autre programme l&apos;a laissée. Votre version est alors abandonnée.</translation>
    </message>
    <message>
        <source>Another program has moved or removed this lesson since you opened it. Your version, with the change you are making, is saved again under its name: %1.</source>
        <translation>Un autre programme a déplacé ou supprimé cette leçon depuis que vous l&apos;avez ouverte. Votre version, avec la modification en cours, est de nouveau enregistrée sous son nom&#xa0;: %1.</translation>
    </message>
    <message>
        <source>%1 (edited)</source>
        <translation>%1 (modifié)</translation>
    </message>
    <message>
        <source>%1 (edited %2)</source>
        <translation>%1 (modifié %2)</translation>
    </message>
    <message>
        <source>There are no records less than 1.</source>
        <translation>Aucune fiche n&apos;a un numéro inférieur à 1.</translation>
    </message>
    <message>
        <source>There are no records greater than %1.</source>
        <translation>Aucune fiche n&apos;a un numéro supérieur à %1.</translation>
    </message>
    <message>
        <source>About to delete file!</source>
        <translation>Le fichier va être supprimé&#xa0;!</translation>
    </message>
    <message>
        <source>This is the last record in the file. Deleting it will delete the entire file. Record Editor will also be closed. Choose OK to delete the file.</source>
        <translation>C&apos;est la dernière fiche du fichier. La supprimer supprime le fichier entier. L&apos;éditeur de fiches sera aussi fermé. Choisissez «&#xa0;OK&#xa0;» pour supprimer le fichier.</translation>
    </message>
    <message>
        <source>Sound File :</source>
        <translation>Fichier son&#xa0;:</translation>
    </message>
    <message>
        <source>Question </source>
        <translation>Question </translation>
    </message>
    <message>
        <source>Correct Ans. </source>
        <translation>Bonne rép. </translation>
    </message>
    <message>
        <source>Wrong Ans1</source>
        <translation>Fausse rép. 1</translation>
    </message>
    <message>
        <source>Wrong Ans2</source>
        <translation>Fausse rép. 2</translation>
    </message>
    <message>
        <source>Wrong Ans3</source>
        <translation>Fausse rép. 3</translation>
    </message>
    <message>
        <source>Question Number:</source>
        <translation>Numéro de question&#xa0;:</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Taille police</translation>
    </message>
    <message>
        <source>Introduction #1</source>
        <translation>Introduction n°&#xa0;1</translation>
    </message>
    <message>
        <source>Help #1 Text</source>
        <translation>Texte d&apos;aide n°&#xa0;1</translation>
    </message>
    <message>
        <source>Total Number of Questions</source>
        <translation>Nombre total de questions</translation>
    </message>
    <message>
        <source>Question Number</source>
        <translation>Numéro de question</translation>
    </message>
    <message>
        <source>Ready for the runner: %1</source>
        <translation>Prête pour le test&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>record %1, %2</source>
        <translation>fiche %1, %2</translation>
    </message>
    <message>
        <source>%1 (and %2 more)</source>
        <translation>%1 (et %2 de plus)</translation>
    </message>
    <message>
        <source>Ready for the runner: %1; but %2</source>
        <translation>Prête pour le test&#xa0;: %1&#xa0;; mais %2</translation>
    </message>
    <message>
        <source>Not ready: %1</source>
        <translation>Pas prête&#xa0;: %1</translation>
    </message>
    <message>
        <source>Only the first %1 characters are kept</source>
        <translation>Seuls les %1 premiers caractères sont conservés</translation>
    </message>
    <message>
        <source>Stored as ?: the marked characters are not in Windows-1252</source>
        <translation>Enregistrés en «&#xa0;?&#xa0;»&#xa0;: les caractères marqués ne sont pas dans Windows-1252</translation>
    </message>
    <message>
        <source>RECORDS</source>
        <translation>FICHES</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Ajouter</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Précédente</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>Suiva&amp;nte</translation>
    </message>
    <message>
        <source>&amp;Open File</source>
        <translation>&amp;Ouvrir un fichier</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Table</source>
        <translation>&amp;Tableau</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refaire</translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <translation>&amp;Insérer</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>&amp;Monter</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>&amp;Descendre</translation>
    </message>
    <message>
        <source>&amp;Records</source>
        <translation>&amp;Fiches</translation>
    </message>
    <message>
        <source>Set Total to %1</source>
        <translation>Fixer le total à %1</translation>
    </message>
    <message>
        <source>Writes multiple-choice lessons for quizrunner.</source>
        <translation>Écrit des leçons à choix multiple pour quizrunner.</translation>
    </message>
    <message>
        <source>Speak</source>
        <translation>Prononcer</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Speak the question into its sound file</source>
        <translation>Prononcer la question dans son fichier son</translation>
    </message>
    <message>
        <source>Speak the correct answer into its sound file</source>
        <translation>Prononcer la bonne réponse dans son fichier son</translation>
    </message>
    <message>
        <source>Speak wrong answer %1 into its sound file</source>
        <translation>Prononcer la fausse réponse %1 dans son fichier son</translation>
    </message>
    <message>
        <source>Record the question from the microphone</source>
        <translation>Enregistrer la question au microphone</translation>
    </message>
    <message>
        <source>Record the correct answer from the microphone</source>
        <translation>Enregistrer la bonne réponse au microphone</translation>
    </message>
    <message>
        <source>Record wrong answer %1 from the microphone</source>
        <translation>Enregistrer la fausse réponse %1 au microphone</translation>
    </message>
    <message>
        <source>Play the question&apos;s sound file</source>
        <translation>Lire le fichier son de la question</translation>
    </message>
    <message>
        <source>Play the correct answer&apos;s sound file</source>
        <translation>Lire le fichier son de la bonne réponse</translation>
    </message>
    <message>
        <source>Play the sound file of wrong answer %1</source>
        <translation>Lire le fichier son de la fausse réponse %1</translation>
    </message>
    <message>
        <source>Sound file of the text above</source>
        <translation>Fichier son du texte ci-dessus</translation>
    </message>
    <message>
        <source>(no sound)</source>
        <translation>(aucun son)</translation>
    </message>
    <message>
        <source>Recording level</source>
        <translation>Niveau d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Voix</translation>
    </message>
    <message>
        <source>Voice that Speak speaks in</source>
        <translation>Voix utilisée par «&#xa0;Prononcer&#xa0;»</translation>
    </message>
    <message>
        <source>There is nothing to speak: the box holds no words.</source>
        <translation>Il n&apos;y a rien à prononcer&#xa0;: le champ ne contient aucun mot.</translation>
    </message>
    <message>
        <source>The words cannot be spoken: %1.</source>
        <translation>Le texte ne peut pas être prononcé&#xa0;: %1.</translation>
    </message>
    <message>
        <source>there is no voice %1</source>
        <translation>il n&apos;y a pas de voix %1</translation>
    </message>
    <message>
        <source>Spoken into %1.</source>
        <translation>Prononcé dans %1.</translation>
    </message>
    <message>
        <source>Recorded into %1.</source>
        <translation>Enregistré dans %1.</translation>
    </message>
    <message>
        <source>The lesson&apos;s sound folder has no free name left for this sound.</source>
        <translation>Le dossier des sons de la leçon n&apos;a plus de nom libre pour ce son.</translation>
    </message>
    <message>
        <source>The sound cannot be saved as %1: %2</source>
        <translation>Le son ne peut pas être enregistré sous %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>This slot names no sound file to play.</source>
        <translation>Cet emplacement ne désigne aucun fichier son à lire.</translation>
    </message>
    <message>
        <source>%1 cannot be played: %2.</source>
        <translation>%1 ne peut pas être lu&#xa0;: %2.</translation>
    </message>
    <message>
        <source>There is no sound server: nothing can be played or recorded.</source>
        <translation>Il n&apos;y a pas de serveur de son&#xa0;: rien ne peut être lu ni enregistré.</translation>
    </message>
    <message>
        <source>Recording: press Stop when done; it stops by itself after 15 seconds.</source>
        <translation>Enregistrement&#xa0;: cliquez sur «&#xa0;Arrêter&#xa0;» à la fin&#xa0;; il s&apos;arrête de lui-même après 15&#xa0;secondes.</translation>
    </message>
    <message>
        <source>The recording held only silence; nothing was saved.</source>
        <translation>L&apos;enregistrement ne contenait que du silence&#xa0;; rien n&apos;a été conservé.</translation>
    </message>
    <message>
        <source>The recording stopped: the sound server went away or refused it.</source>
        <translation>L&apos;enregistrement s&apos;est arrêté&#xa0;: le serveur de son a disparu ou l&apos;a refusé.</translation>
    </message>
    <message>
        <source>The disk could not be read or written.</source>
        <translation>Le disque n&apos;a pas pu être lu ou écrit.</translation>
    </message>
    <message>
        <source>This change rewrites the whole lesson %1, and a new file in its place would not keep its other names or its owner. The change was not made; the lesson is as it was.</source>
        <translation>Cette modification réécrit toute la leçon %1, et un nouveau fichier à sa place ne garderait pas ses autres noms ni son propriétaire. La modification n’a pas été faite ; la leçon est telle qu’elle était.</translation>
    </message>
    <message>
        <source>%1 of record %2 holds %3 characters: %4 are kept</source>
        <translation>%1 de l&apos;enregistrement %2 contient %3 caractères : %4 sont conservés</translation>
    </message>
    <message>
        <source>%1 of record %2: %3</source>
        <translation>%1 de l&apos;enregistrement %2 : %3</translation>
    </message>
    <message>
        <source>Su&amp;ggest</source>
        <translation>Su&amp;ggérer</translation>
    </message>
    <message>
        <source>%1; %2 holds a line break</source>
        <translation>%1 ; %2 contient un saut de ligne</translation>
    </message>
    <message>
        <source>The lesson holds %1 questions, but the total names at most %2.</source>
        <translation>La leçon contient %1 questions, mais le total en nomme au plus %2.</translation>
    </message>
</context>
<context>
    <name>quizlesson</name>
    <message>
        <source>the answers go A, B, C, D, but this one is %1 where %2 belongs</source>
        <translation>les réponses se suivent A, B, C, D, mais celle-ci est %1 à la place de %2</translation>
    </message>
    <message>
        <source>the question that starts on line %1 has no &quot;ANSWER: X&quot; line after its answers</source>
        <translation>la question qui commence à la ligne %1 n&apos;a pas de ligne «&#xa0;ANSWER: X&#xa0;» après ses réponses</translation>
    </message>
    <message>
        <source>this question has %1 answers, but a lesson&apos;s question has 4 (A to D)</source>
        <translation>cette question a %1 réponses, mais une question de leçon en a 4 (A à D)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one of the answers A to D</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une des réponses A à D</translation>
    </message>
    <message>
        <source>the question that starts here has no &quot;ANSWER: X&quot; line after its answers</source>
        <translation>la question qui commence ici n&apos;a pas de ligne «&#xa0;ANSWER: X&#xa0;» après ses réponses</translation>
    </message>
    <message>
        <source>this note has %1 fields, but a question is a note of 2 (front and back; the wrong answers are drawn from the other notes) or of 5 (question, correct answer, three wrong answers)</source>
        <translation>cette note a %1 champs, mais une question est une note de 2 champs (recto et verso&#xa0;; les fausses réponses sont tirées des autres notes) ou de 5 (question, bonne réponse, trois fausses réponses)</translation>
    </message>
    <message>
        <source>the quoted field that starts here has no closing quote</source>
        <translation>le champ entre guillemets qui commence ici n&apos;a pas de guillemet fermant</translation>
    </message>
    <message>
        <source>a quoted field goes on after its closing quote, but fields here are separated by %1; --separator says which character separates them</source>
        <translation>un champ entre guillemets continue après son guillemet fermant, mais ici les champs sont séparés par %1&#xa0;; --separator indique le caractère qui les sépare</translation>
    </message>
    <message>
        <source>commas</source>
        <translation>des virgules</translation>
    </message>
    <message>
        <source>semicolons</source>
        <translation>des points-virgules</translation>
    </message>
    <message>
        <source>tabs</source>
        <translation>des tabulations</translation>
    </message>
    <message>
        <source>this is not a KVTML 2 word list</source>
        <translation>ce n&apos;est pas une liste de mots KVTML 2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (U+%2) is not in Windows-1252 and would be stored as &quot;?&quot;</source>
        <translation>«&#xa0;%1&#xa0;» (U+%2) n&apos;est pas dans Windows-1252 et serait enregistré comme «&#xa0;?&#xa0;»</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2 characters long, but a field keeps %3 (a line break counts two); --truncate keeps the first %3</source>
        <translation>«&#xa0;%1&#xa0;» fait %2 caractères, mais un champ en garde %3 (un saut de ligne compte pour deux)&#xa0;; --truncate garde les %3 premiers</translation>
    </message>
    <message>
        <source>#%1 is not a setting of a lesson; the settings are #title, #font-size, #introduction and #help</source>
        <translation>#%1 n&apos;est pas un réglage de leçon&#xa0;; les réglages sont #title, #font-size, #introduction et #help</translation>
    </message>
    <message>
        <source>this row has %1 fields, but a question has 5 (question, correct answer, three wrong answers) and up to 5 sound-file names after them</source>
        <translation>cette ligne a %1 champs, mais une question en a 5 (question, bonne réponse, trois fausses réponses), suivis d&apos;au plus 5 noms de fichiers son</translation>
    </message>
    <message>
        <source>this row has %1 fields separated by %2, but a question has 5 (question, correct answer, three wrong answers) and up to 5 sound-file names after them; --separator says which character separates them</source>
        <translation>cette ligne a %1 champs séparés par %2, mais une question en a 5 (question, bonne réponse, trois fausses réponses), suivis d&apos;au plus 5 noms de fichiers son&#xa0;; --separator indique le caractère qui les sépare</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Correct answer</source>
        <translation>Bonne réponse</translation>
    </message>
    <message>
        <source>Wrong answer 1</source>
        <translation>Fausse réponse 1</translation>
    </message>
    <message>
        <source>Wrong answer 2</source>
        <translation>Fausse réponse 2</translation>
    </message>
    <message>
        <source>Wrong answer 3</source>
        <translation>Fausse réponse 3</translation>
    </message>
    <message>
        <source>Question sound</source>
        <translation>Son de la question</translation>
    </message>
    <message>
        <source>Correct sound</source>
        <translation>Son de la bonne réponse</translation>
    </message>
    <message>
        <source>Wrong sound 1</source>
        <translation>Son de la fausse réponse 1</translation>
    </message>
    <message>
        <source>Wrong sound 2</source>
        <translation>Son de la fausse réponse 2</translation>
    </message>
    <message>
        <source>Wrong sound 3</source>
        <translation>Son de la fausse réponse 3</translation>
    </message>
    <message>
        <source>the first row names the columns and is left out (--no-header keeps it)</source>
        <translation>la première ligne nomme les colonnes et est ignorée (--no-header la garde)</translation>
    </message>
    <message>
        <source>holds no questions</source>
        <translation>ne contient aucune question</translation>
    </message>
    <message>
        <source>a lesson holds at most %1 questions, and this is question %2</source>
        <translation>une leçon contient au plus %1 questions, et celle-ci est la question %2</translation>
    </message>
    <message>
        <source>%1 exists; --force replaces it</source>
        <translation>%1 existe&#xa0;; --force le remplace</translation>
    </message>
    <message>
        <source>%1: cannot be written: %2</source>
        <translation>%1&#xa0;: écriture impossible&#xa0;: %2</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>avertissement&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1: ready for the runner: %2</source>
        <translation>%1&#xa0;: prête pour le test&#xa0;: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1: ready for the runner: %2 (%n warning(s))</source>
        <translation>
            <numerusform>%1&#xa0;: prête pour le test&#xa0;: %2 (%n avertissement)</numerusform>
            <numerusform>%1&#xa0;: prête pour le test&#xa0;: %2 (%n avertissements)</numerusform>
        </translation>
    </message>
    <message>
        <source>note: %1</source>
        <translation>remarque&#xa0;: %1</translation>
    </message>
    <message>
        <source>--separator takes comma, semicolon, tab or one character</source>
        <translation>--separator accepte comma, semicolon, tab ou un caractère</translation>
    </message>
    <message>
        <source>--seed takes a whole number from 0 to 4294967295</source>
        <translation>--seed accepte un nombre entier de 0 à 4294967295</translation>
    </message>
    <message>
        <source>%1: is larger than %2 bytes, too large for a lesson</source>
        <translation>%1&#xa0;: dépasse %2 octets, trop grand pour une leçon</translation>
    </message>
    <message>
        <source>is not UTF-8 and was read as Windows-1252</source>
        <translation>n&apos;est pas en UTF-8 et a été lu comme du Windows-1252</translation>
    </message>
    <message>
        <source>wrong answers of %1 drawn from the other entries; --seed %2 draws the same again</source>
        <translation>fausses réponses tirées des autres entrées pour %1&#xa0;; --seed %2 tire de nouveau les mêmes</translation>
    </message>
    <message>
        <source>Question Number: note: is %1; import of the export makes it %2</source>
        <translation>Numéro de question&#xa0;: remarque&#xa0;: vaut %1&#xa0;; l&apos;importation de l&apos;export le change en %2</translation>
    </message>
    <message>
        <source>--say takes question or answer</source>
        <translation>--say accepte question ou answer</translation>
    </message>
    <message>
        <source>--rate takes words a minute from %1 to %2</source>
        <translation>--rate accepte un nombre de mots par minute de %1 à %2</translation>
    </message>
    <message>
        <source>a command is missing</source>
        <translation>il manque une commande</translation>
    </message>
    <message>
        <source>check needs at least one LESSON</source>
        <translation>check attend au moins un argument LESSON</translation>
    </message>
    <message>
        <source>import needs one FILE and -o LESSON</source>
        <translation>import attend un argument FILE et -o LESSON</translation>
    </message>
    <message>
        <source>export needs one LESSON</source>
        <translation>export attend un argument LESSON</translation>
    </message>
    <message>
        <source>history takes options only</source>
        <translation>history n&apos;accepte que des options</translation>
    </message>
    <message>
        <source>speak needs one LESSON</source>
        <translation>speak attend un argument LESSON</translation>
    </message>
    <message>
        <source>voices takes nothing more</source>
        <translation>voices n&apos;accepte rien de plus</translation>
    </message>
    <message>
        <source>unknown command %1</source>
        <translation>commande inconnue %1</translation>
    </message>
    <message>
        <source>%1: is larger than a lesson of 99 questions</source>
        <translation>%1&#xa0;: dépasse la taille d&apos;une leçon de 99 questions</translation>
    </message>
    <message>
        <source>%1: cannot speak: %2</source>
        <translation>%1&#xa0;: synthèse vocale impossible&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1: there is no voice %2; quizlesson voices lists them</source>
        <translation>%1&#xa0;: il n&apos;y a pas de voix %2&#xa0;; quizlesson voices les liste</translation>
    </message>
    <message>
        <source>Correct Ans.</source>
        <translation>Bonne rép.</translation>
    </message>
    <message>
        <source>has nothing to speak</source>
        <translation>n&apos;a rien à prononcer</translation>
    </message>
    <message>
        <source>%1: cannot be made: %2</source>
        <translation>%1&#xa0;: création impossible&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>écriture de %1 impossible&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1: %2 spoken into %3; %4 kept their sound (--force speaks them anew)</source>
        <translation>%1&#xa0;: synthèse vocale de %2 dans %3&#xa0;; questions ayant gardé leur son&#xa0;: %4 (--force les prononce de nouveau)</translation>
    </message>
    <message>
        <source>%1: %2 spoken into %3</source>
        <translation>%1&#xa0;: synthèse vocale de %2 dans %3</translation>
    </message>
    <message>
        <source>cannot speak: %1</source>
        <translation>synthèse vocale impossible&#xa0;: %1</translation>
    </message>
    <message>
        <source>this entry needs wrong answers, but the file holds only %1 different answers; a list of at least 4 gives three wrong answers to every entry</source>
        <translation>cette entrée a besoin de fausses réponses, mais le fichier ne contient que %1 réponses différentes&#xa0;; une liste d&apos;au moins 4 donne trois fausses réponses à chaque entrée</translation>
    </message>
    <message>
        <source>this entry has no translation %1 for its question (--columns picks others)</source>
        <translation>cette entrée n&apos;a pas de traduction %1 pour sa question (--columns en choisit d&apos;autres)</translation>
    </message>
    <message>
        <source>this entry has no translation %1 for its answer (--columns picks others)</source>
        <translation>cette entrée n&apos;a pas de traduction %1 pour sa réponse (--columns en choisit d&apos;autres)</translation>
    </message>
    <message>
        <source>--from takes csv, kvtml, anki, aiken or gift</source>
        <translation>--from accepte csv, kvtml, anki, aiken ou gift</translation>
    </message>
    <message>
        <source>--columns takes numbers separated by commas, as 1,2,3,4,5 or 0,1</source>
        <translation>--columns accepte des numéros séparés par des virgules, comme 1,2,3,4,5 ou 0,1</translation>
    </message>
    <message>
        <source>--columns takes the columns of a CSV file from 1 (1,2,3,4,5 leaves a sixth out), or the two translations of a KVTML list&apos;s question and answer (0,1)</source>
        <translation>--columns accepte les colonnes d&apos;un fichier CSV à partir de 1 (1,2,3,4,5 laisse une sixième de côté), ou les deux traductions de la question et de la réponse d&apos;une liste KVTML (0,1)</translation>
    </message>
    <message>
        <source>%1 was written, but may not survive a power cut: its folder could not be flushed to the disk</source>
        <translation>%1 a été écrit, mais pourrait ne pas survivre à une coupure de courant&#xa0;: son dossier n&apos;a pas pu être vidé sur le disque</translation>
    </message>
    <message>
        <source>left out: %1</source>
        <translation>omise : %1</translation>
    </message>
    <message>
        <source>the control character U+%1 here is probably &quot;%2&quot; (U+%3), which the program that saved the file wrote as its last byte; a lesson cannot hold it (--blank-controls stores a blank)</source>
        <translation>le caractère de contrôle U+%1 ici est probablement «&#xa0;%2&#xa0;» (U+%3), dont le programme qui a enregistré le fichier n&apos;a écrit que le dernier octet ; une leçon ne peut pas le contenir (--blank-controls enregistre une espace)</translation>
    </message>
    <message>
        <source>the control character U+%1 here cannot be stored in a lesson (--blank-controls stores a blank)</source>
        <translation>le caractère de contrôle U+%1 ici ne peut pas être enregistré dans une leçon (--blank-controls enregistre une espace)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not the name of a WAV file, but columns 6 to 10 hold the sound files of the question and its answers (--columns 1,2,3,4,5 leaves a column of notes out)</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas le nom d&apos;un fichier WAV, or les colonnes 6 à 10 contiennent les fichiers son de la question et de ses réponses (--columns 1,2,3,4,5 laisse de côté une colonne de remarques)</translation>
    </message>
    <message>
        <source>this is a True/False question, but a lesson&apos;s question has 4 answers (A to D)</source>
        <translation>ceci est une question Vrai/Faux, mais une question d&apos;une leçon a 4 réponses (A à D)</translation>
    </message>
    <message>
        <source>a description, not a question, is left out</source>
        <translation>une description, qui n&apos;est pas une question, est laissée de côté</translation>
    </message>
    <message>
        <source>an essay question is left out; a lesson holds multiple choice only</source>
        <translation>une question de type composition est laissée de côté&#xa0;; une leçon ne contient que des questions à choix multiple</translation>
    </message>
    <message>
        <source>a numerical question is left out; a lesson holds multiple choice only</source>
        <translation>une question numérique est laissée de côté&#xa0;; une leçon ne contient que des questions à choix multiple</translation>
    </message>
    <message>
        <source>a true-false question is left out; a lesson holds multiple choice only</source>
        <translation>une question vrai-faux est laissée de côté&#xa0;; une leçon ne contient que des questions à choix multiple</translation>
    </message>
    <message>
        <source>a matching question is left out; a lesson holds multiple choice only</source>
        <translation>une question d&apos;appariement est laissée de côté&#xa0;; une leçon ne contient que des questions à choix multiple</translation>
    </message>
    <message>
        <source>a short-answer question is left out; a lesson holds multiple choice only</source>
        <translation>une question à réponse courte est laissée de côté&#xa0;; une leçon ne contient que des questions à choix multiple</translation>
    </message>
    <message>
        <source>a multiple-choice question of %1 answers is left out; a lesson&apos;s question has 4</source>
        <translation>une question à choix multiple de %1 réponses est laissée de côté&#xa0;; une question de leçon en a 4</translation>
    </message>
    <message>
        <source>a multiple-choice question that is not one answer right and three wrong is left out</source>
        <translation>une question à choix multiple qui n&apos;a pas une bonne réponse et trois fausses est laissée de côté</translation>
    </message>
    <message>
        <source>the question&apos;s title that starts here has no closing ::</source>
        <translation>le titre de question qui commence ici n&apos;a pas de :: fermant</translation>
    </message>
    <message>
        <source>the answers that start here have no closing }</source>
        <translation>les réponses qui commencent ici n&apos;ont pas de } fermante</translation>
    </message>
    <message>
        <source>the elements here are nested more than %1 deep; a word list needs far fewer</source>
        <translation>les éléments sont ici imbriqués sur plus de %1 niveaux ; une liste de mots en demande bien moins</translation>
    </message>
    <message>
        <source>this element has more than %1 attributes; a word list&apos;s have one or two</source>
        <translation>cet élément a plus de %1 attributs ; ceux d&apos;une liste de mots en ont un ou deux</translation>
    </message>
    <message>
        <source>the sound file %1 is not found and is left out</source>
        <translation>le fichier son %1 est introuvable et laissé de côté</translation>
    </message>
    <message>
        <source>the sound file %1 cannot be read (%2) and is left out</source>
        <translation>le fichier son %1 ne peut pas être lu (%2) et est laissé de côté</translation>
    </message>
    <message>
        <source>the sound file %1 is larger than %2 bytes and is left out</source>
        <translation>le fichier son %1 dépasse %2 octets et est laissé de côté</translation>
    </message>
    <message>
        <source>GIFT carries no sound files, so the lesson&apos;s stay behind; --to moodle-xml takes them along</source>
        <translation>GIFT ne transporte aucun fichier son, ceux de la leçon restent donc en arrière&#xa0;; --to moodle-xml les emporte</translation>
    </message>
    <message>
        <source>--to takes csv, gift or moodle-xml</source>
        <translation>--to accepte csv, gift ou moodle-xml</translation>
    </message>
    <message>
        <source>Usage: quizlesson check [--strict] LESSON...
       quizlesson import FILE -o LESSON [--from FORMAT] [--separator C] [--header|--no-header]
                  [--columns LIST] [--seed N] [--title T] [--font-size N] [--introduction T]
                  [--help-text T] [--truncate] [--blank-controls] [--strict] [--force]
       quizlesson export LESSON [--to csv|gift|moodle-xml] [-o FILE] [--raw] [--force]
       quizlesson history [--learner NAME] [--lesson LESSON]
                  [--csv | --questions | --moodle-grades [--pick best|last] | --xapi] [--raw]
       quizlesson report FILE... [--csv [--raw]]
       quizlesson due [--learner NAME] [--date YYYY-MM-DD] [--csv]
       quizlesson speak LESSON [--say question|answer] [--voice NAME] [--rate N] [--force]
       quizlesson spelling WORDS -o LESSON [--title T] [--language en|de|fr|es] [--seed N]
                  [--explain] [--force]
       quizlesson voices
       quizlesson --help | --version
</source>
        <translation>Usage&#xa0;: quizlesson check [--strict] LESSON...
        quizlesson import FILE -o LESSON [--from FORMAT] [--separator C] [--header|--no-header]
                   [--columns LIST] [--seed N] [--title T] [--font-size N] [--introduction T]
                   [--help-text T] [--truncate] [--blank-controls] [--strict] [--force]
        quizlesson export LESSON [--to csv|gift|moodle-xml] [-o FILE] [--raw] [--force]
        quizlesson history [--learner NAME] [--lesson LESSON]
                   [--csv | --questions | --moodle-grades [--pick best|last] | --xapi] [--raw]
        quizlesson report FILE... [--csv [--raw]]
        quizlesson due [--learner NAME] [--date YYYY-MM-DD] [--csv]
        quizlesson speak LESSON [--say question|answer] [--voice NAME] [--rate N] [--force]
        quizlesson spelling WORDS -o LESSON [--title T] [--language en|de|fr|es] [--seed N]
                   [--explain] [--force]
        quizlesson voices
        quizlesson --help | --version
</translation>
    </message>
    <message>
        <source>Checks, makes and unmakes the lesson files of quizbuilder and quizrunner.

  check      says for each LESSON whether quizrunner runs it, and if not, every reason
             as file:record:field: message; warns of what a learner would stumble on
  import     makes LESSON from a CSV file saved by a spreadsheet, one row a question:
             question, correct answer, three wrong answers, then optionally the sound
             files (.wav) of the question and of the four answers; or from a KVTML word
             list, an Anki &quot;Notes in Plain Text&quot; export, an Aiken quiz or Moodle&apos;s
             multiple-choice questions in GIFT (other kinds are left out, with a note)
  export     writes LESSON as CSV, its header as #title:, #font-size:, #introduction:
             and #help: lines (to standard output without -o); or for Moodle, as GIFT
             or Moodle XML: a multiple-choice question each in the title&apos;s category,
             Moodle XML with the sound files inside
  history    lists the runs quizrunner recorded, of one learner or of LESSON as it is now;
             as CSV with login, computer and the lesson&apos;s SHA-256 (--csv), one row per
             question asked (--questions), or the grades Moodle&apos;s gradebook imports, a
             column per lesson (--moodle-grades), or the statements kept for a
             Learning Record Store as JSON lines (--xapi)
  report     merges files of history --questions from many computers, a run in two
             files counted once, and tells per question how often it was asked, the
             share right and each wrong answer&apos;s share; --csv for a spreadsheet
  due        lists each learner&apos;s questions due on a day (today without --date): lesson,
             question, right answer, due date and days overdue; --csv for a spreadsheet
  speak      speaks each question of LESSON into a WAV file in a folder beside it,
             named after it, and names the file in the question&apos;s sound slot; a slot
             that names a file already keeps it
  spelling   makes LESSON a spoken spelling test from WORDS, a word a line, or a word, a
             comma and a sentence: three wrong spellings a word, never a word of the
             language&apos;s dictionary
  voices     lists the voices speak takes: identifier, language, name

  --strict             check: warnings fail too; import: an Aiken question that does not
                       fit refuses the whole file instead of being left out
  -o, --output FILE    the file to write
  --from FORMAT        csv, kvtml, anki, aiken or gift (told by the file&apos;s content)
  --to FORMAT          export: csv (the default), gift or moodle-xml
  --separator C        CSV: comma, semicolon, tab or the character (found from the file)
  --header, --no-header  CSV: the first row names the columns, or is a question
  --columns LIST       CSV: the columns to import, in order (1,2,3,4,5 leaves a sixth out);
                       KVTML: the translations of the question and the answer (0,1)
  --seed N             the same N draws the same wrong answers for a word list
  --title T            the lesson&apos;s title
  --font-size N        points of the question and answer texts, 10 to 60 (20)
  --introduction T     the introduction shown on request
  --help-text T        the help shown after the introduction
  --truncate           keep the first 20 characters of a longer text instead of refusing
  --blank-controls     store a blank for a control character instead of refusing it
  --date YYYY-MM-DD    due: the day to list (today)
  --language CODE      spelling: en (the default), de, fr or es, for its rules and dictionary
  --explain            spelling: a note for each word of its wrong spellings and their rules
  --pick best|last     history --moodle-grades: each lesson&apos;s best (the default) or
                       last percentage
  --raw                export, history, report: every text as it is, also one that a
                       spreadsheet would take for a formula
  --force              replace FILE if it exists; speak: speak every question anew
  --say WHAT           speak: the question (the default) or the correct answer
  --voice NAME         speak: a voice&apos;s identifier, name or language (en)
  --rate N             speak: words a minute, 80 to 450 (175)

Exit status: 0 when every lesson runs, 1 when one would be refused or cannot be
written, 2 when the command line is wrong, 3 when a file was written but its folder
could not be flushed to the disk, so that it may not survive a power cut, 4 when
import wrote the lesson but left questions of the file out (each is listed).
</source>
        <translation>Vérifie, crée et exporte les fichiers de leçon de quizbuilder et de quizrunner.

  check      indique pour chaque LESSON si quizrunner la lance et, sinon, toutes
             les raisons sous la forme fichier:fiche:champ: message&#xa0;; signale ce
             sur quoi un élève trébucherait
  import     crée LESSON à partir d&apos;un fichier CSV enregistré par un tableur,
             une ligne par question&#xa0;: question, bonne réponse, trois fausses
             réponses, puis en option les fichiers son (.wav) de la question et
             des quatre réponses&#xa0;; ou à partir d&apos;une liste de mots KVTML, d&apos;un
             export Anki «&#xa0;Notes in Plain Text&#xa0;», d&apos;un questionnaire Aiken ou des
             questions à choix multiple de Moodle en GIFT (les autres types sont
             laissés de côté, avec une note)
  export     écrit LESSON en CSV, son en-tête en lignes #title:, #font-size:,
             #introduction: et #help: (sur la sortie standard sans -o)&#xa0;; ou pour
             Moodle, en GIFT ou en Moodle XML&#xa0;: une question à choix multiple par
             question dans la catégorie du titre, Moodle XML avec les fichiers son
  history    liste les séances enregistrées par quizrunner, d&apos;un élève ou de
             LESSON telle qu&apos;elle est maintenant ; en CSV avec identifiant, ordinateur
             et SHA-256 de la leçon (--csv), une ligne par question posée
             (--questions), les notes qu&apos;importe le carnet de notes de Moodle, une
             colonne par leçon (--moodle-grades), ou les déclarations gardées pour un
             Learning Record Store en lignes JSON (--xapi)
  report     fusionne des fichiers de history --questions venus de nombreux
             ordinateurs, une séance présente dans deux fichiers comptée une fois, et
             indique par question combien de fois elle a été posée, la part de bonnes
             réponses et celle de chaque mauvaise réponse ; --csv pour un tableur
  due        liste les questions de chaque élève à revoir un jour donné (aujourd&apos;hui sans
             --date) : leçon, question, bonne réponse, date prévue et jours de retard ; --csv
             pour un tableur
  speak      prononce chaque question de LESSON dans un fichier WAV, dans un
             dossier placé à côté d&apos;elle et nommé d&apos;après elle, et inscrit ce
             fichier dans l&apos;emplacement son de la question&#xa0;; un emplacement qui
             désigne déjà un fichier le garde
  spelling   fait de WORDS (un mot par ligne, ou un mot, une virgule et une phrase) une
             dictée parlée LESSON : trois orthographes fausses par mot, jamais un mot du
             dictionnaire de la langue
  voices     liste les voix que speak accepte&#xa0;: identifiant, langue, nom

  --strict             check&#xa0;: les avertissements font aussi échouer&#xa0;; import&#xa0;: une
                       question Aiken qui ne convient pas fait refuser tout le fichier
                       au lieu d&apos;être omise
  -o, --output FILE    le fichier à écrire
  --from FORMAT        csv, kvtml, anki, aiken ou gift (déduit du contenu du fichier)
  --to FORMAT          export&#xa0;: csv (par défaut), gift ou moodle-xml
  --separator C        CSV&#xa0;: comma, semicolon, tab ou le caractère (déduit du fichier)
  --header, --no-header  CSV&#xa0;: la première ligne nomme les colonnes, ou est une question
  --columns LIST       CSV&#xa0;: les colonnes à importer, dans leur ordre (1,2,3,4,5 laisse de
                       côté une sixième)&#xa0;; KVTML&#xa0;: les traductions de la question et de
                       la réponse (0,1)
  --seed N             un même N tire les mêmes fausses réponses d&apos;une liste de mots
  --title T            le titre de la leçon
  --font-size N        taille en points des questions et réponses, 10 à 60 (20)
  --introduction T     l&apos;introduction affichée sur demande
  --help-text T        l&apos;aide affichée après l&apos;introduction
  --truncate           garde les 20 premiers caractères d&apos;un texte plus long, sans le refuser
  --blank-controls     enregistre une espace pour un caractère de contrôle, sans le refuser
  --date YYYY-MM-DD    due : le jour à lister (aujourd&apos;hui)
  --language CODE      spelling : en (par défaut), de, fr ou es, pour ses règles et son
                       dictionnaire
  --explain            spelling : pour chaque mot, une note de ses orthographes fausses et
                       de leurs règles
  --pick best|last     history --moodle-grades&#xa0;: le meilleur (par défaut) ou le
                       dernier pourcentage de chaque leçon
  --raw                export, history, report&#xa0;: chaque texte tel quel, même celui qu&apos;un
                       tableur prendrait pour une formule
  --force              remplace FILE s&apos;il existe&#xa0;; speak&#xa0;: prononce tout de nouveau
  --say WHAT           speak&#xa0;: la question (par défaut) ou la bonne réponse
  --voice NAME         speak&#xa0;: identifiant, nom ou langue d&apos;une voix (en)
  --rate N             speak&#xa0;: mots par minute, de 80 à 450 (175)

Code de sortie : 0 quand chaque leçon peut être lancée, 1 quand l&apos;une serait
refusée ou ne peut pas être écrite, 2 quand la ligne de commande est incorrecte, 3 quand
un fichier a été écrit mais que son dossier n&apos;a pas pu être vidé sur le disque, de sorte
qu&apos;il pourrait ne pas survivre à une coupure de courant, 4 quand import a écrit la leçon
mais a omis des questions du fichier (chacune est indiquée).
</translation>
    </message>
    <message>
        <source>report needs one or more files written by quizlesson history --questions</source>
        <translation>report a besoin d&apos;un ou de plusieurs fichiers écrits par quizlesson history --questions</translation>
    </message>
    <message>
        <source>%1: line %2 is not a line of quizlesson history --questions</source>
        <translation>%1 : la ligne %2 n&apos;est pas une ligne de quizlesson history --questions</translation>
    </message>
    <message>
        <source>The files hold no question asked in a run.</source>
        <translation>Les fichiers ne contiennent aucune question posée lors d&apos;une séance.</translation>
    </message>
    <message>
        <source>%1, record %2: %3 (right answer: %4)</source>
        <translation>%1, enregistrement %2 : %3 (bonne réponse : %4)</translation>
    </message>
    <message>
        <source>asked: %1, right: %2%</source>
        <translation>posée : %1, juste : %2 %</translation>
    </message>
    <message>
        <source>Everybody answers it right.</source>
        <translation>Tout le monde y répond juste.</translation>
    </message>
    <message>
        <source>%1: %2%</source>
        <translation>%1 : %2 %</translation>
    </message>
    <message>
        <source>%1: %2%, a wrong answer hardly anybody chooses</source>
        <translation>%1 : %2 %, une mauvaise réponse que presque personne ne choisit</translation>
    </message>
    <message>
        <source>no answer: %1%</source>
        <translation>pas de réponse : %1 %</translation>
    </message>
    <message>
        <source>Asked</source>
        <translation>Posée</translation>
    </message>
    <message>
        <source>Right (%)</source>
        <translation>Juste (%)</translation>
    </message>
    <message>
        <source>Everybody right</source>
        <translation>Tous justes</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Réponse</translation>
    </message>
    <message>
        <source>Chosen (%)</source>
        <translation>Choisie (%)</translation>
    </message>
    <message>
        <source>Hardly chosen</source>
        <translation>Presque jamais choisie</translation>
    </message>
    <message>
        <source>(no answer)</source>
        <translation>(pas de réponse)</translation>
    </message>
    <message>
        <source>--pick takes best or last, not %1</source>
        <translation>--pick accepte best ou last, pas %1</translation>
    </message>
    <message>
        <source>history takes one of --csv, --questions, --moodle-grades and --xapi</source>
        <translation>history accepte une seule des options --csv, --questions, --moodle-grades et --xapi</translation>
    </message>
    <message>
        <source>due takes options only</source>
        <translation>due ne prend que des options</translation>
    </message>
    <message>
        <source>--date takes a day as YYYY-MM-DD, such as 2026-12-22</source>
        <translation>--date prend un jour au format AAAA-MM-JJ, par exemple 2026-12-22</translation>
    </message>
    <message>
        <source>spelling needs one WORDS file and -o LESSON</source>
        <translation>spelling demande un fichier WORDS et -o LESSON</translation>
    </message>
    <message>
        <source>--language takes en, de, fr or es</source>
        <translation>--language prend en, de, fr ou es</translation>
    </message>
    <message>
        <source>%1 holds %2 words, and a lesson holds at most %3 questions: split the list into lists of %3 words or fewer</source>
        <translation>%1 contient %2 mots, et une leçon contient au plus %3 questions : divisez la liste en listes de %3 mots au plus</translation>
    </message>
    <message>
        <source>holds no words</source>
        <translation>ne contient aucun mot</translation>
    </message>
    <message>
        <source>the line has no word before its comma</source>
        <translation>la ligne n&apos;a pas de mot avant sa virgule</translation>
    </message>
    <message>
        <source>%1 is longer than the %2 characters of an answer</source>
        <translation>%1 est plus long que les %2 caractères d&apos;une réponse</translation>
    </message>
    <message>
        <source>there is no dictionary of the language %1 at %2, so a wrong spelling could be a real word: install the package %3</source>
        <translation>il n&apos;y a pas de dictionnaire de la langue %1 à %2, une fausse orthographe pourrait donc être un vrai mot : installez le paquet %3</translation>
    </message>
    <message>
        <source>Which is right?</source>
        <translation>Lequel est juste ?</translation>
    </message>
    <message>
        <source>only %1 of the %2 wrong spellings of %3 could be made; the rest of its row is blank</source>
        <translation>seules %1 des %2 fausses orthographes de %3 ont pu être faites ; le reste de sa ligne est vide</translation>
    </message>
    <message>
        <source>the wrong spellings of %1: %2</source>
        <translation>les fausses orthographes de %1 : %2</translation>
    </message>
</context>
<context>
    <name>runner</name>
    <message>
        <source>Quellora W95 Ver. 2.00</source>
        <extracomment>The program&apos;s name and version; keep it.</extracomment>
        <translation>Quellora W95 Ver. 2.00</translation>
    </message>
    <message>
        <source>The fastest way to create multiple choice tests and lessons.</source>
        <translation>Le moyen le plus rapide de créer des tests et des leçons à choix multiple.</translation>
    </message>
    <message>
        <source>The purpose of this program is to allow one to prepare and run a lesson or test  for themselves or their children in vocabulary, spelling, antonym, synonym, math, or languages....</source>
        <translation>Ce programme permet de préparer et de faire passer une leçon ou un test, pour soi-même ou pour ses enfants, en vocabulaire, orthographe, antonymes, synonymes, mathématiques ou langues....</translation>
    </message>
    <message>
        <source>1- After selecting the Quillmark icon a window will appear.  The window will allow you to create or select an existing *.txt file.  Select an existing *.txt file or create your own.  A window will appear that will allow you to enter the number of questions; default is one, title, introduction and help of your lesson.  You can enter between one and fifty questions per lesson.  Enter the title of the lesson you are creating and the font size you desire.</source>
        <translation>1- Quand vous sélectionnez l&apos;icône Quillmark, une fenêtre apparaît.  Elle vous permet de créer un fichier *.txt ou d&apos;en choisir un existant.  Choisissez un fichier *.txt existant ou créez le vôtre.  Une fenêtre apparaît ensuite pour saisir le nombre de questions (une par défaut), le titre, l&apos;introduction et l&apos;aide de votre leçon.  Vous pouvez saisir de une à cinquante questions par leçon.  Saisissez le titre de la leçon que vous créez et la taille de police souhaitée.</translation>
    </message>
    <message>
        <source>Each field (question, answer, intrduction or help) can have up to 20 characters maximum. On Quellora lesson screen, point and click over the blue area to activate the introduction and help (reminder where to get help and introduction).</source>
        <translation>Chaque champ (question, réponse, introduction ou aide) peut contenir au maximum 20 caractères. Sur l&apos;écran de leçon de Quellora, cliquez sur la zone bleue pour afficher l&apos;introduction et l&apos;aide (rappel de l&apos;endroit où trouver l&apos;aide et l&apos;introduction).</translation>
    </message>
    <message>
        <source>2- Select the add icon.  If you are creating a new lesson select the add icon to begin adding your questions and responses.  If it is an existing lesson then select the previous or next icons to move within the lesson.  If you select the delete icon it will delete the current question (screen currently displayed).</source>
        <translation>2- Sélectionnez l&apos;icône Ajouter.  Si vous créez une nouvelle leçon, sélectionnez l&apos;icône Ajouter pour commencer à saisir vos questions et vos réponses.  S&apos;il s&apos;agit d&apos;une leçon existante, sélectionnez les icônes Précédente ou Suivante pour vous déplacer dans la leçon.  L&apos;icône Supprimer supprime la question en cours (l&apos;écran actuellement affiché).</translation>
    </message>
    <message>
        <source>3- Enter your total number of questions.  Default is 1.</source>
        <translation>3- Saisissez le nombre total de questions.  La valeur par défaut est 1.</translation>
    </message>
    <message>
        <source>4- Enter the one correct and three incorrect responses to your. The first answer alway a correct answer; Each run, the software will randomly displays them in different location.</source>
        <translation>4- Saisissez la bonne réponse et les trois fausses réponses. La première réponse est toujours la bonne&#xa0;; à chaque séance, le logiciel les affiche au hasard à des places différentes.</translation>
    </message>
    <message>
        <source>5- Click the add  icon.  Then proceed to the next question and repeat the previous steps.  When you have entered all questions and responses select the exit icon.  You should have returned to the Windows 95.</source>
        <translation>5- Cliquez sur l&apos;icône Ajouter.  Passez ensuite à la question suivante et répétez les étapes précédentes.  Quand vous avez saisi toutes les questions et réponses, sélectionnez l&apos;icône Quitter.  Vous devriez alors retrouver Windows 95.</translation>
    </message>
    <message>
        <source>6- Select the Quellora icon to begin a lesson.  The open data file window should appear.  To begin your lesson select the previously created text file from Quillmark and following the screen.</source>
        <translation>6- Sélectionnez l&apos;icône Quellora pour commencer une leçon.  La fenêtre d&apos;ouverture du fichier de données devrait apparaître.  Pour commencer votre leçon, sélectionnez le fichier texte créé auparavant avec Quillmark et suivez les indications à l&apos;écran.</translation>
    </message>
    <message>
        <source>Getting a copy of this help for your reference by using NotePad to open and print the readme.txt</source>
        <translation>Pour garder une copie de cette aide sous la main, ouvrez et imprimez le fichier readme.txt avec NotePad</translation>
    </message>
    <message>
        <source>QUELLORA</source>
        <extracomment>The program&apos;s name; keep it.</extracomment>
        <translation>QUELLORA</translation>
    </message>
    <message>
        <source>There is no data file or there is a problem in data file!</source>
        <translation>Il n&apos;y a pas de fichier de données, ou le fichier de données a un problème&#xa0;!</translation>
    </message>
    <message>
        <source>Multiple Choice Test #1</source>
        <translation>Test à choix multiple n°&#xa0;1</translation>
    </message>
    <message>
        <source>WELCOME   TO   QUELLORA VER. 2.00</source>
        <extracomment>QUELLORA is the program&apos;s name; keep it.</extracomment>
        <translation>BIENVENUE   DANS   QUELLORA VER. 2.00</translation>
    </message>
    <message>
        <source>Title picture: a chalkboard reading Multiple Choice, above four answer tiles A to D</source>
        <translation>Image de titre&#xa0;: un tableau noir où est écrit Choix multiple, au-dessus de quatre cases de réponse A à D</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Helps</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Learner</source>
        <translation>É&amp;lève</translation>
    </message>
    <message>
        <source>&amp;New learner...</source>
        <translation>&amp;Nouvel élève...</translation>
    </message>
    <message>
        <source>N&amp;obody</source>
        <translation>&amp;Personne</translation>
    </message>
    <message>
        <source>Who is taking the test?</source>
        <translation>Qui passe le test&#xa0;?</translation>
    </message>
    <message>
        <source>A learner&apos;s name has at most %1 characters.</source>
        <translation>Le nom d&apos;un élève ne peut pas dépasser %1 caractères.</translation>
    </message>
    <message>
        <source>&amp;History...</source>
        <translation>&amp;Historique...</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Continuer</translation>
    </message>
    <message>
        <source>Open Data File</source>
        <translation>Ouvrir un fichier de données</translation>
    </message>
    <message>
        <source>Text Files (*.txt)</source>
        <translation>Fichiers texte (*.txt)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>Multiple Choice</source>
        <translation>Choix multiple</translation>
    </message>
    <message>
        <source>Lessons  •  Tests  •  Certificates</source>
        <translation>Leçons  •  Tests  •  Diplômes</translation>
    </message>
    <message>
        <source>Runs a multiple-choice lesson as a test.</source>
        <translation>Fait passer une leçon à choix multiple sous forme de test.</translation>
    </message>
    <message>
        <source>HOW MANY QUESTIONS DO YOU WANT TO DO? UPTO %1</source>
        <translation>COMBIEN DE QUESTIONS VEUX-TU FAIRE&#xa0;? JUSQU&apos;À %1</translation>
    </message>
    <message>
        <source>right</source>
        <translation>juste</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>faux</translation>
    </message>
    <message>
        <source>Question # %1</source>
        <translation>Question n°&#xa0;%1</translation>
    </message>
    <message>
        <source>&amp;NEXT QUESTION</source>
        <translation>SUIVA&amp;NTE</translation>
    </message>
    <message>
        <source>&amp;EXIT</source>
        <translation>QUITT&amp;ER</translation>
    </message>
    <message>
        <source>PRINT</source>
        <translation>IMPRIMER</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>QUITTER</translation>
    </message>
    <message>
        <source>YOU MADE %1%, YOUR GRADE IS:</source>
        <translation>TU AS OBTENU %1&#xa0;%, TA NOTE EST&#xa0;:</translation>
    </message>
    <message>
        <source>TOTAL TIME ELAPSED : %1</source>
        <translation>TEMPS TOTAL ÉCOULÉ&#xa0;: %1</translation>
    </message>
    <message>
        <source>TOTAL NUMBER OF QUESTION : %1</source>
        <translation>NOMBRE TOTAL DE QUESTIONS&#xa0;: %1</translation>
    </message>
    <message>
        <source>TODAY&apos;S DATE : %1</source>
        <translation>DATE D&apos;AUJOURD&apos;HUI&#xa0;: %1</translation>
    </message>
    <message>
        <source>PLEASE ENTER YOUR NAME FOR THE CERTIFICATE</source>
        <translation>ÉCRIS TON NOM POUR LE DIPLÔME</translation>
    </message>
    <message>
        <source>ENTER YOUR NAME</source>
        <translation>ÉCRIS TON NOM</translation>
    </message>
    <message>
        <source>Do you want to run another session?</source>
        <translation>Veux-tu faire une autre séance&#xa0;?</translation>
    </message>
    <message>
        <source>This run could not be recorded in the history. The results above are not affected.</source>
        <translation>Cette séance n&apos;a pas pu être enregistrée dans l&apos;historique. Les résultats ci-dessus n&apos;en sont pas affectés.</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>Everyone</source>
        <translation>Tout le monde</translation>
    </message>
    <message>
        <source>All lessons</source>
        <translation>Toutes les leçons</translation>
    </message>
    <message>
        <source>Most missed in this lesson</source>
        <translation>Les plus manquées dans cette leçon</translation>
    </message>
    <message>
        <source>Choose a lesson to see its most missed questions.</source>
        <translation>Choisissez une leçon pour voir ses questions les plus manquées.</translation>
    </message>
    <message>
        <source>Missed in this run</source>
        <translation>Manquées pendant cette séance</translation>
    </message>
    <message>
        <source>%1: %2 (%3×)</source>
        <translation>%1&#xa0;: %2 (%3 fois)</translation>
    </message>
    <message>
        <source>&amp;Practise these</source>
        <translation>&amp;Réviser celles-ci</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>&amp;Exporter en CSV...</translation>
    </message>
    <message>
        <source>Export the runs shown as CSV</source>
        <translation>Exporter en CSV les séances affichées</translation>
    </message>
    <message>
        <source>CSV Files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>The runs could not be saved as %1.</source>
        <translation>Les séances n&apos;ont pas pu être enregistrées sous %1.</translation>
    </message>
    <message>
        <source>&amp;Remove learner&apos;s history...</source>
        <translation>&amp;Supprimer l&apos;historique de l&apos;élève...</translation>
    </message>
    <message>
        <source>Remove every run of %1 from the history? This cannot be undone.</source>
        <translation>Supprimer de l&apos;historique toutes les séances de %1&#xa0;? Cette action est irréversible.</translation>
    </message>
    <message>
        <source>The history cannot be opened now.</source>
        <translation>L&apos;historique ne peut pas être ouvert pour le moment.</translation>
    </message>
    <message>
        <source>Nothing was missed in this run, so there is nothing to practise.</source>
        <translation>Rien n&apos;a été manqué pendant cette séance&#xa0;: il n&apos;y a rien à réviser.</translation>
    </message>
    <message>
        <source>The lesson %1 is no longer there, so its questions cannot be practised.</source>
        <translation>La leçon %1 n&apos;est plus là&#xa0;: ses questions ne peuvent pas être révisées.</translation>
    </message>
    <message>
        <source>The lesson %1 was changed since this run, so the missed questions may no longer be in it.</source>
        <translation>La leçon %1 a été modifiée depuis cette séance&#xa0;: les questions manquées n&apos;y sont peut-être plus.</translation>
    </message>
    <message>
        <source>MISSED QUESTIONS</source>
        <translation>QUESTIONS MANQUÉES</translation>
    </message>
    <message>
        <source>Nothing missed</source>
        <translation>Aucune question manquée</translation>
    </message>
    <message>
        <source>PRACTISE &amp;MISSED</source>
        <translation>RÉVISER LES &amp;MANQUÉES</translation>
    </message>
    <message>
        <source>Asks just the missed questions again. Key: M</source>
        <translation>Repose seulement les questions manquées. Touche&#xa0;: M</translation>
    </message>
    <message>
        <source>Nothing was missed, so there is nothing to practise. Key: M</source>
        <translation>Rien n&apos;a été manqué&#xa0;: il n&apos;y a rien à réviser. Touche&#xa0;: M</translation>
    </message>
    <message>
        <source>Certificate</source>
        <translation>Diplôme</translation>
    </message>
    <message>
        <source>there is no printer</source>
        <translation>il n&apos;y a pas d&apos;imprimante</translation>
    </message>
    <message>
        <source>the printer did not answer</source>
        <translation>l&apos;imprimante n&apos;a pas répondu</translation>
    </message>
    <message>
        <source>the printer %1 is stopped</source>
        <translation>l&apos;imprimante %1 est arrêtée</translation>
    </message>
    <message>
        <source>the printer %1 does not accept jobs</source>
        <translation>l&apos;imprimante %1 n&apos;accepte pas de tâches d&apos;impression</translation>
    </message>
    <message>
        <source>the printer %1 did not take it</source>
        <translation>l&apos;imprimante %1 ne l&apos;a pas pris</translation>
    </message>
    <message>
        <source>The certificate could not be printed: %1.

It was saved as %2</source>
        <translation>Le diplôme n&apos;a pas pu être imprimé&#xa0;: %1.

Il a été enregistré sous %2</translation>
    </message>
    <message>
        <source>The certificate could not be printed: %1.

It could not be saved in %2 either.</source>
        <translation>Le diplôme n&apos;a pas pu être imprimé&#xa0;: %1.

Il n&apos;a pas pu non plus être enregistré dans %2.</translation>
    </message>
    <message>
        <source>Le&amp;sson</source>
        <translation>Leço&amp;n</translation>
    </message>
    <message>
        <source>CERTIFICATE</source>
        <translation>DIPLÔME</translation>
    </message>
    <message>
        <source>This certificate is awarded to</source>
        <translation>Ce diplôme est décerné à</translation>
    </message>
    <message>
        <source>for the lesson</source>
        <translation>pour la leçon</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation>Date&#xa0;: %1</translation>
    </message>
    <message>
        <source>Time taken: %1</source>
        <translation>Durée&#xa0;: %1</translation>
    </message>
    <message>
        <source>Questions: %1</source>
        <translation>Questions&#xa0;: %1</translation>
    </message>
    <message>
        <source>Print a certificate with a name: F2 or %1</source>
        <extracomment>%1 is the PRINT button&apos;s caption.</extracomment>
        <translation>Imprimer un diplôme à ton nom&#xa0;: F2 ou %1</translation>
    </message>
    <message>
        <source>%1: right</source>
        <translation>%1&#xa0;: juste</translation>
    </message>
    <message>
        <source>%1: wrong, try again</source>
        <translation>%1&#xa0;: faux, essaie encore</translation>
    </message>
    <message>
        <source>%1 is learning</source>
        <translation>%1 apprend</translation>
    </message>
    <message>
        <source>Who is learning?</source>
        <translation>Qui apprend ?</translation>
    </message>
    <message>
        <source>Choose who is learning: a click, Space or Return.</source>
        <translation>Choisir qui apprend : un clic, Espace ou Entrée.</translation>
    </message>
    <message>
        <source>The history file was damaged. It was kept as %1, and a new history was started.</source>
        <translation>Le fichier d&apos;historique était endommagé. Il a été conservé sous le nom %1, et un nouvel historique a été commencé.</translation>
    </message>
    <message>
        <source>The history file %1 is damaged, but another runner has it open, so it was left as it is.</source>
        <translation>Le fichier d&apos;historique %1 est endommagé, mais un autre programme de test l&apos;a ouvert ; il a donc été laissé tel quel.</translation>
    </message>
    <message>
        <source>The history file %1 was written by a newer version of the runner. Its runs can be seen, but no run is recorded in it.</source>
        <translation>Le fichier d&apos;historique %1 a été écrit par une version plus récente du programme de test. Ses séances peuvent être consultées, mais aucune séance n&apos;y est enregistrée.</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progrès</translation>
    </message>
    <message>
        <source>%1: %2%</source>
        <extracomment>A run&apos;s point on the progress chart, for a screen reader: its date and percentage.</extracomment>
        <translation>%1 : %2 %</translation>
    </message>
    <message>
        <source>Choose a learner and a lesson to see their progress.</source>
        <translation>Choisir un élève et une leçon pour voir ses progrès.</translation>
    </message>
    <message>
        <source>This learner has not finished this lesson yet.</source>
        <translation>Cet élève n’a pas encore terminé cette leçon.</translation>
    </message>
    <message>
        <source>Choose a run to see the questions it missed.</source>
        <translation>Choisir une séance pour voir ses questions manquées.</translation>
    </message>
    <message>
        <source>MISSED AGAIN IN THIS PRACTICE</source>
        <translation>ENCORE MANQUÉES DANS CET EXERCICE</translation>
    </message>
    <message>
        <source>%1: %2 (skipped)</source>
        <translation>%1 : %2 (passée)</translation>
    </message>
    <message>
        <source>%1: %2 (you chose: %3)</source>
        <translation>%1 : %2 (ton choix : %3)</translation>
    </message>
    <message>
        <source>%1, right answer %2, skipped</source>
        <translation>%1, bonne réponse %2, passée</translation>
    </message>
    <message>
        <source>%1, right answer %2, you chose %3</source>
        <translation>%1, bonne réponse %2, ton choix %3</translation>
    </message>
    <message>
        <source>Teacher</source>
        <extracomment>Under the line a teacher signs on.</extracomment>
        <translation>Enseignant(e)</translation>
    </message>
    <message>
        <source>Parent</source>
        <extracomment>Under the line a parent signs on.</extracomment>
        <translation>Parent</translation>
    </message>
    <message>
        <source>The certificate went to the printer %1.</source>
        <translation>Le certificat a été envoyé à l’imprimante %1.</translation>
    </message>
    <message>
        <source>The certificate is saved as %1.</source>
        <translation>Le certificat est enregistré sous %1.</translation>
    </message>
    <message numerus="yes">
        <source>PRACTICE OF %n MISSED QUESTION(S)</source>
        <translation>
            <numerusform>EXERCICE SUR %n QUESTION MANQUÉE</numerusform>
            <numerusform>EXERCICE SUR %n QUESTIONS MANQUÉES</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Scanning...</source>
        <translation>&amp;Défilement...</translation>
    </message>
    <message>
        <source>How many seconds should the focus stay on each control while %1 scans? From 0.5 to 5, in steps of 0.5; empty for no scanning.</source>
        <translation>Combien de secondes le focus doit-il rester sur chaque commande quand %1 fait défiler ? De 0.5 à 5, par pas de 0.5 ; vide pour aucun défilement.</translation>
    </message>
    <message>
        <source>The focus can stay from 0.5 to 5 seconds on each control, in steps of 0.5, such as 1.5.</source>
        <translation>Le focus peut rester de 0.5 à 5 secondes sur chaque commande, par pas de 0.5, par exemple 1.5.</translation>
    </message>
    <message>
        <source>The history could not keep this pace, so scanning stays as it was.</source>
        <translation>L&apos;historique n&apos;a pas pu garder ce rythme, le défilement reste donc tel qu&apos;il était.</translation>
    </message>
    <message>
        <source>Scans while the program runs: the focus moves by itself every SECONDS (0.5 to 5, in steps of 0.5), and Space or Return chooses.</source>
        <translation>Défilement pendant que le programme tourne : le focus avance tout seul toutes les SECONDES (0,5 à 5, par pas de 0,5), et Espace ou Entrée choisit.</translation>
    </message>
    <message>
        <source>SECONDS</source>
        <extracomment>The value of the option --scan, in capitals as the help shows it.</extracomment>
        <translation>SECONDES</translation>
    </message>
    <message>
        <source>--scan takes seconds from 0.5 to 5 in steps of 0.5, such as 1.5.</source>
        <translation>--scan prend des secondes de 0.5 à 5 par pas de 0.5, par exemple 1.5.</translation>
    </message>
    <message>
        <source>Question %1 of %2: %3. %4</source>
        <extracomment>%1 is the question&apos;s number, %2 the number asked, %3 the question, %4 its four answers.</extracomment>
        <translation>Question %1 sur %2 : %3. %4</translation>
    </message>
    <message>
        <source>You made %1%, your grade is %2; questions missed: %3</source>
        <translation>Tu as obtenu %1 %, ta note est %2 ; questions manquées : %3</translation>
    </message>
    <message>
        <source>TODAY&apos;S WORDS</source>
        <translation>LES MOTS DU JOUR</translation>
    </message>
    <message>
        <source>&amp;Today&apos;s Words (%1)</source>
        <translation>Mo&amp;ts du jour (%1)</translation>
    </message>
    <message>
        <source>&amp;TYPE THE MISSED</source>
        <translation>&amp;TAPER LES MANQUÉS</translation>
    </message>
    <message>
        <source>Type each missed answer until it is right (T).</source>
        <translation>Tapez chaque réponse manquée jusqu&apos;à ce qu&apos;elle soit juste (T).</translation>
    </message>
    <message>
        <source>Type the answer and press Return. Alt+Q plays the question&apos;s sound; Escape leaves.</source>
        <translation>Tapez la réponse et appuyez sur Entrée. Alt+Q joue le son de la question ; Échap quitte.</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Ta réponse</translation>
    </message>
    <message>
        <source>Hear the question (Alt+Q)</source>
        <translation>Écouter la question (Alt+Q)</translation>
    </message>
    <message>
        <source>Right!</source>
        <translation>Juste !</translation>
    </message>
    <message>
        <source>Almost: it is %1.</source>
        <translation>Presque : c&apos;est %1.</translation>
    </message>
    <message>
        <source>Not quite: it is %1.</source>
        <translation>Pas tout à fait : c&apos;est %1.</translation>
    </message>
    <message>
        <source>Press Return to go on.</source>
        <translation>Appuyez sur Entrée pour continuer.</translation>
    </message>
</context>
</TS>
