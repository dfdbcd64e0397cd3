<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>About</name>
    <message>
        <source>ЗЕЛМАР (%1), версия %2
Лабораторный стенд для обучения микропрограммированию.

%3
Распространяется на условиях GNU GPL версии 3 или более поздней (%4): программу можно свободно распространять и изменять на этих условиях. Она поставляется без каких-либо гарантий.</source>
        <translation>ZELMAR (%1), version %2
A laboratory bench for teaching microprogramming.

%3
Distributed under the GNU GPL version 3 or later (%4): you may share and change the program on those terms. It comes with no warranty of any kind.</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
</context>
<context>
    <name>Accessibility</name>
    <message>
        <source>Таблица функций АЛУ, поле CO I (3-5)</source>
        <translation>ALU function table, field CO I (3-5)</translation>
    </message>
    <message>
        <source>Таблица операндов, поле M0 I (0-2)</source>
        <translation>Operand table, field M0 I (0-2)</translation>
    </message>
    <message>
        <source>Таблица загрузки результата, поле M1 I (6-8)</source>
        <translation>Result load table, field M1 I (6-8)</translation>
    </message>
    <message>
        <source>Таблица переходов, поле CA</source>
        <translation>Jump table, field CA</translation>
    </message>
    <message>
        <source>Строка %1, поле %2</source>
        <translation>Row %1, field %2</translation>
    </message>
    <message>
        <source>Строка %1, расшифровка</source>
        <translation>Row %1, decoded</translation>
    </message>
    <message>
        <source>Номер строки %1</source>
        <translation>Row number %1</translation>
    </message>
    <message>
        <source>Стек, ячейка %1</source>
        <translation>Stack, entry %1</translation>
    </message>
    <message>
        <source>РОН %1</source>
        <translation>RON %1</translation>
    </message>
    <message>
        <source>SP, указатель стека</source>
        <translation>SP, stack pointer</translation>
    </message>
    <message>
        <source>PC, следующая строка</source>
        <translation>PC, next row</translation>
    </message>
    <message>
        <source>Flags, бит %1</source>
        <translation>Flags, bit %1</translation>
    </message>
    <message>
        <source>StReg, бит %1</source>
        <translation>StReg, bit %1</translation>
    </message>
    <message>
        <source>Следующая строка</source>
        <translation>Next row</translation>
    </message>
    <message>
        <source>Выполненная строка</source>
        <translation>Executed row</translation>
    </message>
    <message>
        <source>Значение шире поля</source>
        <translation>Value wider than the field</translation>
    </message>
</context>
<context>
    <name>AssignmentFile</name>
    <message>
        <source>неизвестный ключ %1 (title, goal, inputs, result, commands, hint)</source>
        <translation>unknown key %1 (title, goal, inputs, result, commands, hint)</translation>
    </message>
    <message>
        <source>нет %1: добавьте [%1] с ru = &quot;…&quot;</source>
        <translation>no %1: add [%1] with ru = &quot;…&quot;</translation>
    </message>
    <message>
        <source>%1 должно быть таблицей текстов: пишите [%1] и ru = &quot;…&quot;</source>
        <translation>%1 must be a table of texts: write [%1] and ru = &quot;…&quot;</translation>
    </message>
    <message>
        <source>неизвестный язык %1 в %2 (ru, en); ключи самого файла пишутся выше его первой [таблицы]</source>
        <translation>unknown language %1 in %2 (ru, en); the file&apos;s own keys go above its first [table]</translation>
    </message>
    <message>
        <source>у %1 нет русского текста: добавьте ru = &quot;…&quot;</source>
        <translation>%1 has no Russian text: add ru = &quot;…&quot;</translation>
    </message>
    <message>
        <source>%1 должно быть строкой</source>
        <translation>%1 must be a string</translation>
    </message>
    <message>
        <source>%1 пусто</source>
        <translation>%1 is empty</translation>
    </message>
    <message>
        <source>commands должно быть списком, например [&quot;Jc4&quot;, &quot;fn=subr&quot;]</source>
        <translation>commands must be a list such as [&quot;Jc4&quot;, &quot;fn=subr&quot;]</translation>
    </message>
    <message>
        <source>в commands должны быть строки, например &quot;Jc4&quot; или &quot;fn=subr&quot;</source>
        <translation>commands must be strings such as &quot;Jc4&quot; or &quot;fn=subr&quot;</translation>
    </message>
    <message>
        <source>неизвестная команда %1 в commands</source>
        <translation>unknown command %1 in commands</translation>
    </message>
    <message>
        <source>%1 в commands: %2</source>
        <translation>%1 in commands: %2</translation>
    </message>
    <message>
        <source>не читается как TOML: %1</source>
        <translation>not readable as TOML: %1</translation>
    </message>
</context>
<context>
    <name>BoxValues</name>
    <message>
        <source>%1 хранится как %2</source>
        <translation>%1 is stored as %2</translation>
    </message>
    <message>
        <source>действуют только биты 0–%1: %2</source>
        <translation>only bits 0 to %1 act: %2</translation>
    </message>
</context>
<context>
    <name>Grading</name>
    <message>
        <source>Программа: %1</source>
        <translation>Program: %1</translation>
    </message>
    <message>
        <source>Тесты: %1</source>
        <translation>Tests: %1</translation>
    </message>
    <message>
        <source>Пройдено случаев: %1 из %2</source>
        <translation>Cases passed: %1 of %2</translation>
    </message>
    <message>
        <source>Баллы: %1 из %2</source>
        <translation>Points: %1 of %2</translation>
    </message>
    <message>
        <source>Программу не удалось прочитать: %1</source>
        <translation>The program could not be read: %1</translation>
    </message>
    <message>
        <source>Случай «%1»: %2</source>
        <translation>Case “%1”: %2</translation>
    </message>
    <message>
        <source>не пройден</source>
        <translation>failed</translation>
    </message>
    <message>
        <source>начальные значения: %1</source>
        <translation>start values: %1</translation>
    </message>
    <message>
        <source>случай %1</source>
        <translation>case %1</translation>
    </message>
    <message>
        <source>ошибка в тексте, строка %1, позиция %2: %3</source>
        <translation>a mistake in the text, line %1, column %2: %3</translation>
    </message>
    <message>
        <source>пройден (%1 циклов)</source>
        <translation>passed (%1 cycles)</translation>
    </message>
    <message>
        <source>пройден (%1 цикл)</source>
        <translation>passed (%1 cycles)</translation>
    </message>
    <message>
        <source>пройден (%1 цикла)</source>
        <translation>passed (%1 cycles)</translation>
    </message>
</context>
<context>
    <name>GradeSheet</name>
    <message>
        <source>файл</source>
        <translation>file</translation>
    </message>
    <message>
        <source>пройдено</source>
        <translation>passed</translation>
    </message>
    <message>
        <source>всего</source>
        <translation>total</translation>
    </message>
    <message>
        <source>баллы</source>
        <translation>points</translation>
    </message>
    <message>
        <source>максимум баллов</source>
        <translation>max points</translation>
    </message>
    <message>
        <source>первая ошибка</source>
        <translation>first failure</translation>
    </message>
    <message>
        <source>результат</source>
        <translation>verdict</translation>
    </message>
    <message>
        <source>первое различие</source>
        <translation>first difference</translation>
    </message>
    <message>
        <source>пройден</source>
        <translation>pass</translation>
    </message>
    <message>
        <source>НЕ пройден</source>
        <translation>FAIL</translation>
    </message>
    <message>
        <source>ошибка</source>
        <translation>error</translation>
    </message>
    <message>
        <source>случай «%1»: %2</source>
        <translation>case &apos;%1&apos;: %2</translation>
    </message>
</context>
<context>
    <name>Checking</name>
    <message>
        <source>зациклилась: состояние повторяется каждый %1 цикл, начиная с цикла %2</source>
        <translation>loops: the state repeats every %1 cycles from cycle %2</translation>
    </message>
    <message>
        <source>зациклилась: состояние повторяется каждые %1 цикла, начиная с цикла %2</source>
        <translation>loops: the state repeats every %1 cycles from cycle %2</translation>
    </message>
    <message>
        <source>зациклилась: состояние повторяется каждые %1 циклов, начиная с цикла %2</source>
        <translation>loops: the state repeats every %1 cycles from cycle %2</translation>
    </message>
    <message>
        <source>на входе %1 (из %2 случайных, seed %3)</source>
        <translation>on the input %1 (of %2 random ones, seed %3)</translation>
    </message>
    <message>
        <source>на входе %1</source>
        <translation>on the input %1</translation>
    </message>
    <message>
        <source>на цикле %1</source>
        <translation>at cycle %1</translation>
    </message>
    <message>
        <source>в конце, на цикле %1</source>
        <translation>at the end, at cycle %1</translation>
    </message>
    <message>
        <source>%1: %2 = %3, ожидалось %4</source>
        <translation>%1: %2 = %3, expected %4</translation>
    </message>
    <message>
        <source>пройден</source>
        <translation>passed</translation>
    </message>
    <message>
        <source>циклов: %1</source>
        <translation>cycles: %1</translation>
    </message>
    <message>
        <source>НЕ пройден</source>
        <translation>FAILED</translation>
    </message>
    <message>
        <source>Пройдено %1 из %2 — %3</source>
        <translation>Passed %1 of %2 — %3</translation>
    </message>
    <message>
        <source>Случай</source>
        <translation>Case</translation>
    </message>
    <message>
        <source>Результат</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Подробности</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Случай «%1»: %2</source>
        <translation>Case &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>не остановилась за %1 циклов</source>
        <translation>did not stop within %1 cycles</translation>
    </message>
    <message>
        <source>не остановилась за %1 цикл</source>
        <translation>did not stop within %1 cycles</translation>
    </message>
    <message>
        <source>не остановилась за %1 цикла</source>
        <translation>did not stop within %1 cycles</translation>
    </message>
</context>
<context>
    <name>Course</name>
    <message>
        <source>%1 (ошибка в файле задания)</source>
        <translation>%1 (a mistake in the assignment file)</translation>
    </message>
    <message>
        <source>Задача</source>
        <translation>Goal</translation>
    </message>
    <message>
        <source>Исходные данные</source>
        <translation>Inputs</translation>
    </message>
    <message>
        <source>Результат</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Команды</source>
        <translation>Commands</translation>
    </message>
    <message>
        <source>Подсказка</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>Пройдено %1 из %2: задание выполнено</source>
        <translation>Passed %1 of %2: the assignment is done</translation>
    </message>
    <message>
        <source>Пройдено %1 из %2: задание ещё не выполнено</source>
        <translation>Passed %1 of %2: the assignment is not done yet</translation>
    </message>
</context>
<context>
    <name>Coverage</name>
    <message>
        <source>Случаи не доходят до строк: %1</source>
        <translation>The cases never reach rows: %1</translation>
    </message>
    <message>
        <source>Переход только в одну сторону в строках: %1</source>
        <translation>Jumps go one way only on rows: %1</translation>
    </message>
    <message>
        <source>Случаи проходят все строки программы и обе стороны каждого перехода</source>
        <translation>The cases reach every row of the program and both ways of every jump</translation>
    </message>
    <message>
        <source>Строка не выполнялась</source>
        <translation>The row never ran</translation>
    </message>
    <message>
        <source>Циклов на строке: %1</source>
        <translation>Cycles on the row: %1</translation>
    </message>
    <message>
        <source>Циклов на строке: %1; переход выполнен: %2, не выполнен: %3</source>
        <translation>Cycles on the row: %1; jump taken: %2, not taken: %3</translation>
    </message>
    <message>
        <source>Покрытие: циклов %1</source>
        <translation>Coverage: %1 cycles</translation>
    </message>
    <message>
        <source>строка  циклов  переход  без перехода  команда</source>
        <translation>   row  cycles    taken     not taken  command</translation>
    </message>
    <message>
        <source>Строки, которые не выполнялись: %1</source>
        <translation>Rows never run: %1</translation>
    </message>
    <message>
        <source>Переход ни разу не выполнен в строках: %1</source>
        <translation>Jumps never taken on rows: %1</translation>
    </message>
    <message>
        <source>Переход выполнялся всегда в строках: %1</source>
        <translation>Jumps always taken on rows: %1</translation>
    </message>
    <message>
        <source>Функции АЛУ: %1</source>
        <translation>ALU functions: %1</translation>
    </message>
    <message>
        <source>Источники операндов: %1</source>
        <translation>Operand sources: %1</translation>
    </message>
    <message>
        <source>Приемники результата: %1</source>
        <translation>Result destinations: %1</translation>
    </message>
    <message>
        <source>не использованы: %1</source>
        <translation>never used: %1</translation>
    </message>
    <message>
        <source>нет</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Наибольшая глубина стека: %1</source>
        <translation>Deepest stack: %1</translation>
    </message>
    <message>
        <source>%1 (больше 4: старые записи затерты)</source>
        <translation>%1 (more than 4: the oldest entries were overwritten)</translation>
    </message>
</context>
<context>
    <name>Datapath</name>
    <message>
        <source>Память микропрограмм</source>
        <translation>Microprogram memory</translation>
    </message>
    <message>
        <source>Выполнена строка %1</source>
        <translation>Row %1 run</translation>
    </message>
    <message>
        <source>Следующая строка %1</source>
        <translation>Next row %1</translation>
    </message>
    <message>
        <source>Выбор операндов</source>
        <translation>Operand selection</translation>
    </message>
    <message>
        <source>АЛУ</source>
        <translation>ALU</translation>
    </message>
    <message>
        <source>Флаги (Flags)</source>
        <translation>Flags</translation>
    </message>
    <message>
        <source>вдвинут %1, выдвинут %2</source>
        <translation>in %1, out %2</translation>
    </message>
    <message>
        <source>Секвенсор</source>
        <translation>Sequencer</translation>
    </message>
    <message>
        <source>условие выполнено</source>
        <translation>condition holds</translation>
    </message>
    <message>
        <source>условие не выполнено</source>
        <translation>condition fails</translation>
    </message>
    <message>
        <source>в стек</source>
        <translation>push</translation>
    </message>
    <message>
        <source>из стека</source>
        <translation>pop</translation>
    </message>
    <message>
        <source>вершина стека</source>
        <translation>top of stack</translation>
    </message>
    <message>
        <source>защелкивает StReg</source>
        <translation>latches StReg</translation>
    </message>
    <message>
        <source>не защелкивает StReg</source>
        <translation>keeps StReg</translation>
    </message>
    <message>
        <source>Стек</source>
        <translation>Stack</translation>
    </message>
</context>
<context>
    <name>DocumentDialogs</name>
    <message>
        <source>Временная диаграмма для GTKWave (*.vcd)</source>
        <translation>Waveform for GTKWave (*.vcd)</translation>
    </message>
    <message>
        <source>Файлы для стенда ЗЕЛМАР (*.rom)</source>
        <translation>ZELMAR bench files (*.rom)</translation>
    </message>
    <message>
        <source>Файлы для отчета-ЗЕЛМАР (*.txt)</source>
        <translation>ZELMAR report files (*.txt)</translation>
    </message>
    <message>
        <source>История выполнения (*.csv)</source>
        <translation>Run history (*.csv)</translation>
    </message>
    <message>
        <source>Тексты программ ЗЕЛМАР (*.zmt)</source>
        <translation>ZELMAR program texts (*.zmt)</translation>
    </message>
    <message>
        <source>Тесты программы (*.toml)</source>
        <translation>Program tests (*.toml)</translation>
    </message>
    <message>
        <source>Отчет для сдачи (*.pdf)</source>
        <translation>Lab report (*.pdf)</translation>
    </message>
    <message>
        <source>Отчет для сдачи (*.html)</source>
        <translation>Lab report (*.html)</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Отчет для сдачи</source>
        <translation>Lab report</translation>
    </message>
    <message>
        <source>Фамилия и имя:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Группа:</source>
        <translation>Group:</translation>
    </message>
    <message>
        <source>Работа:</source>
        <translation>Lab:</translation>
    </message>
    <message>
        <source>Схема стенда (*.svg)</source>
        <translation>Bench datapath (*.svg)</translation>
    </message>
</context>
<context>
    <name>DocumentState</name>
    <message>
        <source>Лабораторный стенд ЗЕЛМАР(ВЕЛ1) - </source>
        <translation>ZELMAR laboratory bench (VEL1) - </translation>
    </message>
    <message>
        <source>Общий</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>Общий.rom</source>
        <translation>Untitled.rom</translation>
    </message>
    <message>
        <source> Открыт Файл %1 !
<byte value="xd"/>Сохранить его перед открытием другого файла ?</source>
        <translation>File %1 is open.
<byte value="xd"/>Save it before opening another file?</translation>
    </message>
    <message>
        <source> Открыт Файл %1 !
<byte value="xd"/>Сохранить его перед выходом ?</source>
        <translation>File %1 is open.
<byte value="xd"/>Save it before leaving?</translation>
    </message>
    <message>
        <source>Открыт Новый файл !
<byte value="xd"/>Сохранить его 
<byte value="xd"/>перед созданием другого файла?</source>
        <translation>A new file is open.
<byte value="xd"/>Save it before creating another file?</translation>
    </message>
    <message>
        <source>Открыт файл %1 !
<byte value="xd"/>Сохранить его 
<byte value="xd"/>перед созданием другого файла ?</source>
        <translation>File %1 is open.
<byte value="xd"/>Save it before creating another file?</translation>
    </message>
</context>
<context>
    <name>Explanation</name>
    <message>
        <source>строка</source>
        <translation>row</translation>
    </message>
    <message>
        <source>в StReg</source>
        <translation>in StReg</translation>
    </message>
    <message>
        <source>выполнено</source>
        <translation>holds</translation>
    </message>
    <message>
        <source>не выполнено</source>
        <translation>fails</translation>
    </message>
    <message>
        <source>в стек</source>
        <translation>push</translation>
    </message>
    <message>
        <source>из стека</source>
        <translation>pop</translation>
    </message>
    <message>
        <source>вершина стека</source>
        <translation>top of stack</translation>
    </message>
    <message>
        <source>отброшено</source>
        <translation>dropped</translation>
    </message>
    <message>
        <source>далее</source>
        <translation>next</translation>
    </message>
    <message>
        <source>АЛУ</source>
        <translation>ALU</translation>
    </message>
    <message>
        <source>регистр не записан</source>
        <translation>no register written</translation>
    </message>
    <message>
        <source>StReg защелкнут</source>
        <translation>StReg latched</translation>
    </message>
    <message>
        <source>StReg сохранен</source>
        <translation>StReg kept</translation>
    </message>
</context>
<context>
    <name>FieldHelp</name>
    <message>
        <source>R ИЛИ S</source>
        <translation>R OR S</translation>
    </message>
    <message>
        <source>R И S</source>
        <translation>R AND S</translation>
    </message>
    <message>
        <source>НЕ R И S</source>
        <translation>NOT R AND S</translation>
    </message>
    <message>
        <source>R ИСКЛ.ИЛИ S</source>
        <translation>R XOR S</translation>
    </message>
    <message>
        <source>НЕ (R ИСКЛ.ИЛИ S)</source>
        <translation>NOT (R XOR S)</translation>
    </message>
    <message>
        <source>F в PQ; Y = F</source>
        <translation>F into PQ; Y = F</translation>
    </message>
    <message>
        <source>регистр не записывается; Y = F</source>
        <translation>no register written; Y = F</translation>
    </message>
    <message>
        <source>F в РОН(B); Y = РОН(A)</source>
        <translation>F into РОН(B); Y = РОН(A)</translation>
    </message>
    <message>
        <source>F в РОН(B); Y = F</source>
        <translation>F into РОН(B); Y = F</translation>
    </message>
    <message>
        <source>F в РОН(B), затем РОН(B) и PQ вместе сдвигаются вправо; Y = F</source>
        <translation>F into РОН(B), then РОН(B) and PQ shift right together; Y = F</translation>
    </message>
    <message>
        <source>F в РОН(B), затем РОН(B) сдвигается вправо; Y = F</source>
        <translation>F into РОН(B), then РОН(B) shifts right; Y = F</translation>
    </message>
    <message>
        <source>F в РОН(B), затем РОН(B) и PQ вместе сдвигаются влево; Y = F</source>
        <translation>F into РОН(B), then РОН(B) and PQ shift left together; Y = F</translation>
    </message>
    <message>
        <source>F в РОН(B), затем РОН(B) сдвигается влево; Y = F</source>
        <translation>F into РОН(B), then РОН(B) shifts left; Y = F</translation>
    </message>
    <message>
        <source>в бит 3 РОН(B) и в бит 3 PQ входят нули</source>
        <translation>zeros enter bit 3 of РОН(B) and of PQ</translation>
    </message>
    <message>
        <source>РОН(B) и PQ вращаются каждый сам по себе</source>
        <translation>РОН(B) and PQ each rotate by themselves</translation>
    </message>
    <message>
        <source>вращается 8-битная пара РОН(B):PQ</source>
        <translation>the 8-bit pair РОН(B):PQ rotates</translation>
    </message>
    <message>
        <source>8-битная пара сдвигается арифметически, знаковый бит РОН(B) сохраняется</source>
        <translation>the 8-bit pair shifts arithmetically, the sign bit of РОН(B) stays</translation>
    </message>
    <message>
        <source>в бит 3 входит ноль</source>
        <translation>a zero enters bit 3</translation>
    </message>
    <message>
        <source>РОН(B) вращается</source>
        <translation>РОН(B) rotates</translation>
    </message>
    <message>
        <source>РОН(B) вращается, как при ShiftMode 1</source>
        <translation>РОН(B) rotates, as with ShiftMode 1</translation>
    </message>
    <message>
        <source>знаковый бит сохраняется (арифметический сдвиг)</source>
        <translation>the sign bit stays (arithmetic shift)</translation>
    </message>
    <message>
        <source>в бит 0 РОН(B) и в бит 0 PQ входят нули</source>
        <translation>zeros enter bit 0 of РОН(B) and of PQ</translation>
    </message>
    <message>
        <source>8-битная пара сдвигается, в бит 0 PQ входит ноль</source>
        <translation>the 8-bit pair shifts, a zero enters bit 0 of PQ</translation>
    </message>
    <message>
        <source>в бит 0 входит ноль</source>
        <translation>a zero enters bit 0</translation>
    </message>
    <message>
        <source>в бит 0 входит ноль, как при ShiftMode 0</source>
        <translation>a zero enters bit 0, as with ShiftMode 0</translation>
    </message>
    <message>
        <source>переход к AR, если Z = 0 в StReg</source>
        <translation>jump to AR if Z = 0 in StReg</translation>
    </message>
    <message>
        <source>переход к AR</source>
        <translation>jump to AR</translation>
    </message>
    <message>
        <source>переход к следующей строке</source>
        <translation>go on to the next row</translation>
    </message>
    <message>
        <source>переход к строке 0</source>
        <translation>jump to row 0</translation>
    </message>
    <message>
        <source>вызов AR, если Z = 0 в StReg</source>
        <translation>call AR if Z = 0 in StReg</translation>
    </message>
    <message>
        <source>вызов AR: следующая строка в стек, переход к AR</source>
        <translation>call AR: push the next row and jump to AR</translation>
    </message>
    <message>
        <source>возврат к строке, снятой со стека</source>
        <translation>return to the row popped from the stack</translation>
    </message>
    <message>
        <source>переход к строке с вершины стека, которая остается в стеке</source>
        <translation>jump to the row on top of the stack, which stays there</translation>
    </message>
    <message>
        <source>переход к строке с вершины стека, если Z = 0 в StReg, иначе снять ее со стека и идти дальше</source>
        <translation>jump to the row on top of the stack if Z = 0 in StReg, else pop it and go on</translation>
    </message>
    <message>
        <source>следующая строка в стек и переход к ней</source>
        <translation>push the next row and go on to it</translation>
    </message>
    <message>
        <source>снять строку со стека, отбросив ее, и перейти к следующей строке</source>
        <translation>pop the stack, dropping the row, and go on to the next row</translation>
    </message>
    <message>
        <source>переход к строке с вершины стека, если C4 = 0 в StReg, иначе снять ее со стека и идти дальше</source>
        <translation>jump to the row on top of the stack if C4 = 0 in StReg, else pop it and go on</translation>
    </message>
    <message>
        <source>переход к AR, если Z = 1 в StReg</source>
        <translation>jump to AR if Z = 1 in StReg</translation>
    </message>
    <message>
        <source>переход к AR, если F3 = 1 в StReg</source>
        <translation>jump to AR if F3 = 1 in StReg</translation>
    </message>
    <message>
        <source>переход к AR, если OVR = 1 в StReg</source>
        <translation>jump to AR if OVR = 1 in StReg</translation>
    </message>
    <message>
        <source>переход к AR, если C4 = 1 в StReg</source>
        <translation>jump to AR if C4 = 1 in StReg</translation>
    </message>
    <message>
        <source>%1 %2 (действуют только биты 0–3: %3): </source>
        <translation>%1 %2 (only bits 0 to 3 act: %3): </translation>
    </message>
    <message>
        <source>функция %1 (биты 0–2), входной перенос CO = %2 (биты 3–7)</source>
        <translation>function %1 (bits 0 to 2), carry-in CO = %2 (bits 3 to 7)</translation>
    </message>
    <message>
        <source>функция %1 (биты 0–2), входной перенос CO = %2 (бит 3)</source>
        <translation>function %1 (bits 0 to 2), carry-in CO = %2 (bit 3)</translation>
    </message>
    <message>
        <source>, который логическая функция использует только для флагов</source>
        <translation>, which a logic function uses only for the flags</translation>
    </message>
    <message>
        <source>R = %1, S = %2
источник %3 (биты 0–2), бит сдвига M0 = %4 (бит 3), младший бит ShiftMode</source>
        <translation>R = %1, S = %2
source %3 (bits 0 to 2), shift bit M0 = %4 (bit 3), the low bit of ShiftMode</translation>
    </message>
    <message>
        <source>
назначение %1 (биты 0–2), бит сдвига M1 = %2 (бит 3)</source>
        <translation>
destination %1 (bits 0 to 2), shift bit M1 = %2 (bit 3)</translation>
    </message>
    <message>
        <source>, который это назначение не использует</source>
        <translation>, which this destination does not use</translation>
    </message>
    <message>
        <source>
ShiftMode зависит и от M0 этой строки, а там не число</source>
        <translation>
ShiftMode also needs M0 of this row, which is not a number</translation>
    </message>
    <message>
        <source>
при M0 = %1 в этой строке ShiftMode %2: %3</source>
        <translation>
with M0 = %1 in this row, ShiftMode %2: %3</translation>
    </message>
    <message>
        <source>константа %1, операнд R источников 5, 6 и 7</source>
        <translation>the constant %1, operand R of sources 5, 6 and 7</translation>
    </message>
    <message>
        <source>регистр РОН %1, операнд S источников 1 и 3 и регистр, который пишут назначения 2–7</source>
        <translation>register РОН %1, operand S of sources 1 and 3 and the register that destinations 2 to 7 write</translation>
    </message>
    <message>
        <source>регистр РОН %1, операнд R источников 0 и 1, операнд S источников 4 и 5 и Y назначения 2</source>
        <translation>register РОН %1, operand R of sources 0 and 1, operand S of sources 4 and 5, and Y of destination 2</translation>
    </message>
    <message>
        <source>адрес перехода, строка %1 (для команд, которые называют AR)</source>
        <translation>jump address, row %1 (for the commands that name AR)</translation>
    </message>
    <message>
        <source>%1: не число: &apos;%2&apos; — загрузка остановится на этом поле</source>
        <translation>%1: not a number: &apos;%2&apos; — loading stops at this box</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Код, CO = 0</source>
        <translation>Code, CO = 0</translation>
    </message>
    <message>
        <source>Код, CO = 1</source>
        <translation>Code, CO = 1</translation>
    </message>
    <message>
        <source>В расшифровке</source>
        <translation>In the listing</translation>
    </message>
    <message>
        <source>Код, M0 = 0</source>
        <translation>Code, M0 = 0</translation>
    </message>
    <message>
        <source>Код, M0 = 1</source>
        <translation>Code, M0 = 1</translation>
    </message>
    <message>
        <source>Код, M1 = 0</source>
        <translation>Code, M1 = 0</translation>
    </message>
    <message>
        <source>Код, M1 = 1</source>
        <translation>Code, M1 = 1</translation>
    </message>
    <message>
        <source>Действие</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Назначение</source>
        <translation>Destination</translation>
    </message>
    <message>
        <source>Код</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Команда</source>
        <translation>Command</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>В тексте программы (+8: %1)</source>
        <translation>In the program text (+8: %1)</translation>
    </message>
    <message>
        <source>В тексте программы</source>
        <translation>In the program text</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source> (условие выполнено)</source>
        <translation> (condition holds)</translation>
    </message>
    <message>
        <source> (условие не выполнено)</source>
        <translation> (condition fails)</translation>
    </message>
    <message>
        <source>Цикл</source>
        <translation>Cycle</translation>
    </message>
    <message>
        <source>Строка</source>
        <translation>Row</translation>
    </message>
    <message>
        <source>Микрокоманда</source>
        <translation>Microinstruction</translation>
    </message>
    <message>
        <source>Переход</source>
        <translation>Jump</translation>
    </message>
    <message>
        <source>Изменения</source>
        <translation>Changes</translation>
    </message>
    <message>
        <source>Циклов ещё нет: выполните программу (F7)</source>
        <translation>No cycles yet: run the program (F7)</translation>
    </message>
    <message>
        <source>Циклы %1–%2 из %3; текущий цикл %4</source>
        <translation>Cycles %1–%2 of %3; current cycle %4</translation>
    </message>
</context>
<context>
    <name>LabReport</name>
    <message>
        <source>Программа</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>Текст программы (формат .zmt):</source>
        <translation>The program as text (.zmt format):</translation>
    </message>
    <message>
        <source>Регистр</source>
        <translation>Register</translation>
    </message>
    <message>
        <source>Десятичное</source>
        <translation>Decimal</translation>
    </message>
    <message>
        <source>Шестнадцатеричное</source>
        <translation>Hexadecimal</translation>
    </message>
    <message>
        <source>Двоичное</source>
        <translation>Binary</translation>
    </message>
    <message>
        <source>нет</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Трасса выполнения</source>
        <translation>Execution trace</translation>
    </message>
    <message>
        <source>Ни один цикл не выполнен: конечное состояние совпадает с начальным.</source>
        <translation>No cycle was run: the final state is the start state.</translation>
    </message>
    <message>
        <source>Выполнено циклов: %1. Одна строка на цикл: строка программы, микрокоманда и изменённые регистры (было → стало).</source>
        <translation>Cycles run: %1. One line a cycle: the program row, the microinstruction and the registers it changed (before → after).</translation>
    </message>
    <message>
        <source> История продолжается до цикла %1; отчет описывает циклы до текущего.</source>
        <translation> The history goes on to cycle %1; the report describes the cycles up to the current one.</translation>
    </message>
    <message>
        <source>пропущено циклов: %1 (%2–%3)</source>
        <translation>cycles left out: %1 (%2–%3)</translation>
    </message>
    <message>
        <source>Показаны первые %1 и последние %2 циклов.</source>
        <translation>The first %1 and the last %2 cycles are shown.</translation>
    </message>
    <message>
        <source>Проверка по тестам</source>
        <translation>Check by tests</translation>
    </message>
    <message>
        <source>Файл тестов: %1. Пройдено случаев: %2 из %3.</source>
        <translation>Test file: %1. Cases passed: %2 of %3.</translation>
    </message>
    <message>
        <source>Внимание: проверялась другая программа, не та, что в этом отчете.</source>
        <translation>Note: a different program was checked, not the one in this report.</translation>
    </message>
    <message>
        <source> (программа не сохранена в файл)</source>
        <translation> (the program is not saved to a file)</translation>
    </message>
    <message>
        <source>Отчет по лабораторной работе</source>
        <translation>Lab report</translation>
    </message>
    <message>
        <source>Работа</source>
        <translation>Lab</translation>
    </message>
    <message>
        <source>Студент</source>
        <translation>Student</translation>
    </message>
    <message>
        <source>Группа</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Дата</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Файл программы</source>
        <translation>Program file</translation>
    </message>
    <message>
        <source>SHA-256 программы</source>
        <translation>SHA-256 of the program</translation>
    </message>
    <message>
        <source>Начальные значения</source>
        <translation>Start values</translation>
    </message>
    <message>
        <source>Регистры и стек при загрузке, до первого цикла.</source>
        <translation>The registers and the stack as loaded, before the first cycle.</translation>
    </message>
    <message>
        <source>Конечное состояние</source>
        <translation>Final state</translation>
    </message>
    <message>
        <source>После цикла %1.</source>
        <translation>After cycle %1.</translation>
    </message>
    <message>
        <source>Окно стенда</source>
        <translation>The bench window</translation>
    </message>
    <message>
        <source>Схема последнего цикла</source>
        <translation>Datapath of the last cycle</translation>
    </message>
    <message>
        <source>Временная диаграмма</source>
        <translation>Timing diagram</translation>
    </message>
    <message>
        <source>Циклы %1–%2 из %3 выполненных.</source>
        <translation>Cycles %1–%2 of the %3 run.</translation>
    </message>
    <message>
        <source>Показаны первые %1 циклов выбранных.</source>
        <translation>The first %1 of the cycles chosen are shown.</translation>
    </message>
</context>
<context>
    <name>Layout</name>
    <message>
        <source>F(АЛУ)</source>
        <translation>F(ALU)</translation>
    </message>
    <message>
        <source>Откуда</source>
        <translation>From</translation>
    </message>
    <message>
        <source>Куда</source>
        <translation>To</translation>
    </message>
    <message>
        <source>Расшифровка команды</source>
        <translation>Decoded command</translation>
    </message>
    <message>
        <source>Стек</source>
        <translation>Stack</translation>
    </message>
    <message>
        <source>РОН</source>
        <translation>RON</translation>
    </message>
    <message>
        <source>Выполнить команды</source>
        <translation>Execute step</translation>
    </message>
    <message>
        <source>Сброс регистр. и флаг.</source>
        <translation>Reset regs and flags</translation>
    </message>
    <message>
        <source>Загрузить комады</source>
        <translation>Load commands</translation>
    </message>
</context>
<context>
    <name>Link</name>
    <message>
        <source>Адрес страницы стенда:</source>
        <translation>Address of the bench page:</translation>
    </message>
    <message>
        <source>Вставьте ссылку на стенд:</source>
        <translation>Paste a link to the bench:</translation>
    </message>
    <message>
        <source>До цикла %1, на котором стенд сейчас</source>
        <translation>To cycle %1, where the bench is now</translation>
    </message>
    <message>
        <source>Код для страницы курса:</source>
        <translation>Code for a course page:</translation>
    </message>
    <message>
        <source>Копировать</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>На странице лекции программу можно менять</source>
        <translation>On a lecture page the program may be changed</translation>
    </message>
    <message>
        <source>Открыта ссылка на стенд</source>
        <translation>Opened a link to the bench</translation>
    </message>
    <message>
        <source>Открыта ссылка на стенд, выполнено до цикла %1</source>
        <translation>Opened a link to the bench, run to cycle %1</translation>
    </message>
    <message>
        <source>Открыть в стенде</source>
        <translation>Open in the bench</translation>
    </message>
    <message>
        <source>Открыть ссылку</source>
        <translation>Open a link</translation>
    </message>
    <message>
        <source>Поделиться ссылкой</source>
        <translation>Share a link</translation>
    </message>
    <message>
        <source>С открытыми панелями</source>
        <translation>With the panels shown</translation>
    </message>
    <message>
        <source>С точками останова</source>
        <translation>With the breakpoints</translation>
    </message>
    <message>
        <source>Ссылка ведёт не дальше цикла %2, а стенд на цикле %1: поделитесь без цикла или вернитесь назад.</source>
        <translation>A link goes no further than cycle %2, and the bench is at cycle %1: share it without the cycle or go back.</translation>
    </message>
    <message>
        <source>Ссылка повреждена: она обрезана или изменена.</source>
        <translation>The link is damaged: it was cut short or changed.</translation>
    </message>
    <message>
        <source>Ссылка сделана более новой версией стенда; обновите программу.</source>
        <translation>The link was made by a newer version of the bench; update the program.</translation>
    </message>
    <message>
        <source>Ссылка скопирована в буфер обмена</source>
        <translation>The link is copied to the clipboard</translation>
    </message>
    <message>
        <source>Ссылка слишком длинная для ссылки на стенд.</source>
        <translation>The link is too long to be a link to the bench.</translation>
    </message>
    <message>
        <source>Ссылка:</source>
        <translation>Link:</translation>
    </message>
    <message>
        <source>Стенд ZELMAR</source>
        <translation>ZELMAR bench</translation>
    </message>
    <message>
        <source>Стенд не изменился.</source>
        <translation>The bench has not changed.</translation>
    </message>
    <message>
        <source>Это не ссылка на стенд ZELMAR.</source>
        <translation>This is not a link to the ZELMAR bench.</translation>
    </message>
</context>
<context>
    <name>OpenedProgram</name>
    <message>
        <source>Строка %1, позиция %2: %3</source>
        <translation>Line %1, column %2: %3</translation>
    </message>
    <message>
        <source>Файл %1 пуст</source>
        <translation>File %1 is empty</translation>
    </message>
    <message>
        <source>Файл %1 слишком велик для программы стенда</source>
        <translation>File %1 is too large for a bench program</translation>
    </message>
    <message>
        <source>Файл %1 короче программы: %2 байт вместо 128</source>
        <translation>File %1 is shorter than a program: %2 bytes instead of 128</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Загрузить начальные значения этого случая и выполнить до цикла ошибки</source>
        <translation>Load this case&apos;s start values and run to the cycle of the failure</translation>
    </message>
    <message>
        <source>Текст программы</source>
        <translation>Program text</translation>
    </message>
    <message>
        <source>Таблицы кодов</source>
        <translation>Code tables</translation>
    </message>
    <message>
        <source>Перейти к программе</source>
        <translation>Skip to the program</translation>
    </message>
    <message>
        <source>Кнопки выполнения</source>
        <translation>Run buttons</translation>
    </message>
    <message>
        <source>Буквы A–F</source>
        <translation>Letters A–F</translation>
    </message>
    <message>
        <source>Значения стенда</source>
        <translation>Bench values</translation>
    </message>
    <message>
        <source>Найдена работа, набранная на этой странице %1. Восстановить ее?</source>
        <translation>Work typed on this page %1 was found. Restore it?</translation>
    </message>
    <message>
        <source>Доступна новая версия — обновить</source>
        <translation>A new version is available — update</translation>
    </message>
    <message>
        <source>выполнено</source>
        <translation>passed</translation>
    </message>
</context>
<context>
    <name>ProgramText</name>
    <message>
        <source>значение %1 вне 0–%2</source>
        <translation>value %1 is outside 0–%2</translation>
    </message>
    <message>
        <source>%1 не число</source>
        <translation>%1 is not a number</translation>
    </message>
    <message>
        <source>неизвестный источник %1</source>
        <translation>unknown source %1</translation>
    </message>
    <message>
        <source>неизвестная функция %1</source>
        <translation>unknown function %1</translation>
    </message>
    <message>
        <source>неизвестное назначение %1</source>
        <translation>unknown destination %1</translation>
    </message>
    <message>
        <source>неизвестная команда %1</source>
        <translation>unknown command %1</translation>
    </message>
    <message>
        <source>перед &apos;=&apos; нет имени поля</source>
        <translation>no field name before &apos;=&apos;</translation>
    </message>
    <message>
        <source>нет значения поля %1</source>
        <translation>no value for field %1</translation>
    </message>
    <message>
        <source>метка %1 стоит после 16-й строки</source>
        <translation>label %1 stands after the 16th row</translation>
    </message>
    <message>
        <source>метка %1 не определена</source>
        <translation>label %1 is not defined</translation>
    </message>
    <message>
        <source>больше 16 строк</source>
        <translation>more than 16 rows</translation>
    </message>
    <message>
        <source>неверное имя метки %1</source>
        <translation>invalid label name %1</translation>
    </message>
    <message>
        <source>метка %1 совпадает с командой</source>
        <translation>label %1 is the name of a command</translation>
    </message>
    <message>
        <source>метка %1 уже определена в строке %2</source>
        <translation>label %1 is already defined on line %2</translation>
    </message>
    <message>
        <source>метка %1 должна стоять в начале строки</source>
        <translation>label %1 must stand at the start of the line</translation>
    </message>
    <message>
        <source>вторая команда в строке: %1</source>
        <translation>a second command on the line: %1</translation>
    </message>
    <message>
        <source>команде %1 не указана строка перехода</source>
        <translation>command %1 has no target row</translation>
    </message>
    <message>
        <source>неизвестное поле %1</source>
        <translation>unknown field %1</translation>
    </message>
    <message>
        <source>поле %1 задано дважды</source>
        <translation>field %1 is given twice</translation>
    </message>
    <message>
        <source>%1 — не номер строки и не метка</source>
        <translation>%1 is neither a row number nor a label</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>&amp;Да</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Нет</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>папка %1 недоступна</source>
        <translation>folder %1 cannot be reached</translation>
    </message>
</context>
<context>
    <name>ReferenceTables</name>
    <message>
        <source>Функция АЛУ(F)</source>
        <translation>ALU function (F)</translation>
    </message>
    <message>
        <source>Опер.R</source>
        <translation>Oper.R</translation>
    </message>
    <message>
        <source>Опер.S</source>
        <translation>Oper.S</translation>
    </message>
    <message>
        <source>РОН(А)</source>
        <translation>RON(A)</translation>
    </message>
    <message>
        <source>Тип загрузки</source>
        <translation>Load type</translation>
    </message>
    <message>
        <source>Нет загрузки</source>
        <translation>No load</translation>
    </message>
    <message>
        <source>Переход</source>
        <translation>Jump</translation>
    </message>
    <message>
        <source>№</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>М0=0</source>
        <translation>M0=0</translation>
    </message>
    <message>
        <source>М0=1</source>
        <translation>M0=1</translation>
    </message>
    <message>
        <source>POH(A)</source>
        <translation>RON(A)</translation>
    </message>
    <message>
        <source>POH(B)</source>
        <translation>RON(B)</translation>
    </message>
    <message>
        <source> F-&gt;POH(B)</source>
        <translation> F-&gt;RON(B)</translation>
    </message>
    <message>
        <source>F/2-&gt;POH(B),Q/2-PQ</source>
        <translation>F/2-&gt;RON(B),Q/2-PQ</translation>
    </message>
    <message>
        <source>F/2-POH(B)</source>
        <translation>F/2-RON(B)</translation>
    </message>
    <message>
        <source>2F-POH(B),2Q-PQ</source>
        <translation>2F-RON(B),2Q-PQ</translation>
    </message>
    <message>
        <source>2F-POH(B)</source>
        <translation>2F-RON(B)</translation>
    </message>
</context>
<context>
    <name>RegisterHelp</name>
    <message>
        <source>SP: указатель стека, номер следующей свободной ячейки стека</source>
        <translation>SP: the stack pointer, the next free entry of the stack</translation>
    </message>
    <message>
        <source>PC: строка, которую выполнит следующий шаг</source>
        <translation>PC: the row that the next step executes</translation>
    </message>
    <message>
        <source>PQ: регистр Q секции АЛУ</source>
        <translation>PQ: the Q register of the ALU slice</translation>
    </message>
    <message>
        <source>Flags: флаги последней операции АЛУ, Z 1, F3 2, OVR 4, C4 8, P 16, G 32</source>
        <translation>Flags: the flags of the last ALU operation, Z 1, F3 2, OVR 4, C4 8, P 16, G 32</translation>
    </message>
    <message>
        <source>VS1Out: выход Y секции на последнем шаге</source>
        <translation>VS1Out: the slice output Y of the last step</translation>
    </message>
    <message>
        <source>VU1Out: выход блока микропрограммного управления, следующая строка</source>
        <translation>VU1Out: the sequencer output, the row that comes next</translation>
    </message>
    <message>
        <source>StReg: регистр состояния; Z, F3, OVR и C4 из Flags заносят в него безусловные команды, а проверяют условные</source>
        <translation>StReg: the status register, Z, F3, OVR and C4 taken from Flags by the unconditional commands and tested by the conditional ones</translation>
    </message>
    <message>
        <source>C4 в Flags: перенос из бита 3</source>
        <translation>C4 in Flags: the carry out of bit 3</translation>
    </message>
    <message>
        <source>OVR в Flags: переполнение со знаком</source>
        <translation>OVR in Flags: the signed overflow</translation>
    </message>
    <message>
        <source>F3 в Flags: бит 3 результата F, знак</source>
        <translation>F3 in Flags: bit 3 of F, the sign</translation>
    </message>
    <message>
        <source>Z в Flags: 1, когда F = 0</source>
        <translation>Z in Flags: 1 when F = 0</translation>
    </message>
    <message>
        <source>P в Flags: выход распространения переноса секции</source>
        <translation>P in Flags: the carry propagate output of the slice</translation>
    </message>
    <message>
        <source>G в Flags: выход генерации переноса секции</source>
        <translation>G in Flags: the carry generate output of the slice</translation>
    </message>
    <message>
        <source>C4 в StReg: его проверяют Jsnc4 и Jc4 AR</source>
        <translation>C4 in StReg: tested by Jsnc4 and Jc4 AR</translation>
    </message>
    <message>
        <source>OVR в StReg: его проверяет Jovr AR</source>
        <translation>OVR in StReg: tested by Jovr AR</translation>
    </message>
    <message>
        <source>F3 в StReg: его проверяет Jf3 AR</source>
        <translation>F3 in StReg: tested by Jf3 AR</translation>
    </message>
    <message>
        <source>Z в StReg: его проверяют Jnz AR, Clnz AR, Jsnz и Jz AR</source>
        <translation>Z in StReg: tested by Jnz AR, Clnz AR, Jsnz and Jz AR</translation>
    </message>
    <message>
        <source>Стек</source>
        <translation>Stack</translation>
    </message>
    <message>
        <source>ячейка стека возвратов</source>
        <translation>an entry of the return stack</translation>
    </message>
    <message>
        <source>РОН</source>
        <translation>RON</translation>
    </message>
    <message>
        <source>регистр общего назначения секции АЛУ</source>
        <translation>a general register of the ALU slice</translation>
    </message>
    <message>
        <source>Расшифровка команды, строка</source>
        <translation>Decoded command, row</translation>
    </message>
    <message>
        <source>расшифровка микрокоманды, появится после загрузки команд</source>
        <translation>the decoded microinstruction, shown once the commands are loaded</translation>
    </message>
</context>
<context>
    <name>Run</name>
    <message>
        <source>Цикл %1, программа %2</source>
        <translation>Cycle %1, the program %2</translation>
    </message>
    <message>
        <source>Цикл %1</source>
        <translation>Cycle %1</translation>
    </message>
    <message>
        <source>Выполнено циклов: %1; теперь цикл %2</source>
        <translation>Cycles run: %1; now at cycle %2</translation>
    </message>
    <message>
        <source>Строка %1 выполняется следующей: цикл %2</source>
        <translation>Row %1 is the next to execute: cycle %2</translation>
    </message>
    <message>
        <source>Точка останова в строке %1: цикл %2</source>
        <translation>Breakpoint at row %1: cycle %2</translation>
    </message>
    <message>
        <source>Останов: состояние на цикле %1 повторяет цикл %2, период %3</source>
        <translation>Stopped: the state at cycle %1 repeats cycle %2, period %3</translation>
    </message>
    <message>
        <source>Предел %1 циклов исчерпан на цикле %2: условие останова не наступило</source>
        <translation>The limit of %1 cycles ran out at cycle %2: the stop condition never came</translation>
    </message>
    <message>
        <source>Выполнение остановлено на цикле %1</source>
        <translation>Run stopped at cycle %1</translation>
    </message>
    <message>
        <source>Цикла %1 нет: программа выполнена только до цикла %2, он и показан</source>
        <translation>There is no cycle %1: the program has run only to cycle %2, which is shown</translation>
    </message>
    <message>
        <source>Цикла %1 нет: выполнение закончилось на цикле %2 — %3</source>
        <translation>There is no cycle %1: the run ended at cycle %2 — %3</translation>
    </message>
    <message>
        <source>Это цикл 0: раньше него ничего не выполнялось</source>
        <translation>This is cycle 0: nothing ran before it</translation>
    </message>
    <message>
        <source>%1: не число</source>
        <translation>%1: not a number</translation>
    </message>
    <message>
        <source>%1 полей</source>
        <translation>%1 fields</translation>
    </message>
    <message>
        <source>Начато заново с цикла 0: программа с экрана, начальные значения последней загрузки</source>
        <translation>Restarted from cycle 0: the program on screen, the start values of the last load</translation>
    </message>
    <message>
        <source>Начато заново с цикла 0: программа с экрана, набранные %1, остальные начальные значения последней загрузки</source>
        <translation>Restarted from cycle 0: the program on screen, %1 as typed, the other start values from the last load</translation>
    </message>
    <message>
        <source>Выполняется… Esc — остановить</source>
        <translation>Running… Esc stops</translation>
    </message>
    <message>
        <source>Строка %1: поле %2 не число</source>
        <translation>Row %1: field %2 is not a number</translation>
    </message>
    <message>
        <source>Строка %1 после загрузки: %2</source>
        <translation>Row %1 once loaded: %2</translation>
    </message>
</context>
<context>
    <name>TestFile</name>
    <message>
        <source>%1 должно быть строкой или текстами %1.ru = &quot;…&quot; и %1.en = &quot;…&quot;</source>
        <translation>%1 must be a string or the texts %1.ru = &quot;…&quot; and %1.en = &quot;…&quot;</translation>
    </message>
    <message>
        <source>у %1 нет русского текста: добавьте %1.ru = &quot;…&quot;</source>
        <translation>%1 has no Russian text: add %1.ru = &quot;…&quot;</translation>
    </message>
    <message>
        <source>список значений %1 пуст</source>
        <translation>the list of values of %1 is empty</translation>
    </message>
    <message>
        <source>неверный диапазон у %1: пишите "0..15" или список [1, 2, 4, 8]</source>
        <translation>bad range for %1: write "0..15" or a list [1, 2, 4, 8]</translation>
    </message>
    <message>
        <source>диапазон %1 у %2 пуст: начало больше конца</source>
        <translation>the range %1 of %2 is empty: its start is past its end</translation>
    </message>
    <message>
        <source>draws и seed задаются только вместе с for_all</source>
        <translation>draws and seed go only with for_all</translation>
    </message>
    <message>
        <source>for_all должно быть таблицей регистров, например { RON1 = "0..15", RON2 = [1, 2, 4, 8] }</source>
        <translation>for_all must be a table of registers, such as { RON1 = "0..15", RON2 = [1, 2, 4, 8] }</translation>
    </message>
    <message>
        <source>%1 задан и в start, и в for_all</source>
        <translation>%1 is given both in start and in for_all</translation>
    </message>
    <message>
        <source>%1 должно быть не больше %2</source>
        <translation>%1 must be at most %2</translation>
    </message>
    <message>
        <source>same_as и compare задаются только вместе</source>
        <translation>same_as and compare go together</translation>
    </message>
    <message>
        <source>compare должно быть списком регистров, например ["RON0", "PQ"]</source>
        <translation>compare must be a list of registers, such as ["RON0", "PQ"]</translation>
    </message>
    <message>
        <source>программа %1 из same_as не читается: %2</source>
        <translation>the program %1 of same_as cannot be read: %2</translation>
    </message>
    <message>
        <source>неизвестный ключ %1: в файле бывают только таблицы [[case]]</source>
        <translation>unknown key %1 (only [[case]] tables)</translation>
    </message>
    <message>
        <source>нет ни одного случая: добавьте таблицу [[case]]</source>
        <translation>no test case: add a [[case]] table</translation>
    </message>
    <message>
        <source>&apos;case&apos; должен быть таблицей: пишите [[case]]</source>
        <translation>&apos;case&apos; must be a table: write [[case]]</translation>
    </message>
    <message>
        <source>неизвестный ключ %1 в %2</source>
        <translation>unknown key %1 in %2</translation>
    </message>
    <message>
        <source>%1 должно быть целым числом</source>
        <translation>%1 must be a whole number</translation>
    </message>
    <message>
        <source>%1 должно быть не меньше %2</source>
        <translation>%1 must be at least %2</translation>
    </message>
    <message>
        <source>неверное значение %1: нужно число, например 12, -1 или &quot;$1F&quot;</source>
        <translation>bad value for %1: a number such as 12, -1 or &quot;$1F&quot;</translation>
    </message>
    <message>
        <source>%1 должно быть таблицей, например { RON1 = 13, PQ = 11 }</source>
        <translation>%1 must be a table such as { RON1 = 13, PQ = 11 }</translation>
    </message>
    <message>
        <source>неизвестный регистр %1 (%2)</source>
        <translation>unknown register %1 (%2)</translation>
    </message>
    <message>
        <source>%1 должно быть строкой</source>
        <translation>%1 must be a string</translation>
    </message>
    <message>
        <source>случай %1: задайте либо cycles = N, либо until_stop = true</source>
        <translation>case %1: give either cycles = N or until_stop = true</translation>
    </message>
    <message>
        <source>limit задается только вместе с until_stop</source>
        <translation>limit belongs with until_stop</translation>
    </message>
    <message>
        <source>until_stop может быть только true</source>
        <translation>until_stop must be true</translation>
    </message>
    <message>
        <source>случай %1 ничего не проверяет: добавьте expect = { … }</source>
        <translation>case %1 expects nothing: add expect = { … }</translation>
    </message>
    <message>
        <source>&apos;at&apos; должно быть таблицами: пишите [[case.at]]</source>
        <translation>&apos;at&apos; must be tables: write [[case.at]]</translation>
    </message>
    <message>
        <source>в [[case.at]] нужно cycle = N</source>
        <translation>[[case.at]] needs cycle = N</translation>
    </message>
    <message>
        <source>в [[case.at]] нужно expect = { … }</source>
        <translation>[[case.at]] needs expect = { … }</translation>
    </message>
    <message>
        <source>цикл %1 лежит за концом прогона случая %2 (циклов: %3)</source>
        <translation>cycle %1 is beyond the run of case %2 (%3 cycles)</translation>
    </message>
    <message>
        <source>не читается как TOML: %1</source>
        <translation>not readable as TOML: %1</translation>
    </message>
</context>
<context>
    <name>Waveform</name>
    <message>
        <source>Диаграмма (циклов: %1) записана в %2 вместе с файлами GTKWave</source>
        <translation>The diagram (%1 cycles) was written to %2 with GTKWave's files</translation>
    </message>
    <message>
        <source>Диаграмма первых %1 циклов из %2 записана в %3 вместе с файлами GTKWave</source>
        <translation>The diagram of the first %1 cycles of %2 was written to %3 with GTKWave's files</translation>
    </message>
</context>
<context>
    <name>zelmar::CheckPanel</name>
    <message>
        <source>Проверка по тестам</source>
        <translation>Check by tests</translation>
    </message>
    <message>
        <source>Двойной щелчок по непройденному случаю: загрузить его начальные значения и выполнить до цикла ошибки</source>
        <translation>Double-click a failed case: load its start values and run to the cycle of the failure</translation>
    </message>
    <message>
        <source>Результаты проверки</source>
        <translation>Check results</translation>
    </message>
</context>
<context>
    <name>zelmar::CoursePanel</name>
    <message>
        <source>Задание</source>
        <translation>Assignment</translation>
    </message>
    <message>
        <source>Проверить</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Задание не выбрано. Выберите его в меню «Задания»: его шаблон откроется на стенде, а «Проверить» проверит программу по тестам задания.</source>
        <translation>No assignment is chosen. Choose one in the Assignments menu: its template opens on the bench, and Check checks the program against the assignment’s tests.</translation>
    </message>
    <message>
        <source>Проверить программу на экране по открытым тестам задания</source>
        <translation>Check the program on screen against the assignment&apos;s public tests</translation>
    </message>
    <message>
        <source>Описание задания</source>
        <translation>Description of the assignment</translation>
    </message>
    <message>
        <source>Закрыть панель</source>
        <translation>Close the panel</translation>
    </message>
    <message>
        <source>Скрывает панель задания; меню «Задания» показывает её снова</source>
        <translation>Hides the assignment panel; the Assignments menu shows it again</translation>
    </message>
    <message>
        <source>Открепить панель</source>
        <translation>Detach the panel</translation>
    </message>
</context>
<context>
    <name>zelmar::HistoryPanel</name>
    <message>
        <source>История</source>
        <translation>History</translation>
    </message>
    <message>
        <source>История выполнения</source>
        <translation>Run history</translation>
    </message>
    <message>
        <source>Цикл %1: %2</source>
        <translation>Cycle %1: %2</translation>
    </message>
</context>
<context>
    <name>zelmar::TForm1</name>
    <message>
        <source>Сохранить ди&amp;аграмму (VCD)…</source>
        <translation>Save &amp;diagram (VCD)…</translation>
    </message>
    <message>
        <source>Записать выполненные циклы для GTKWave и других программ просмотра сигналов</source>
        <translation>Write the cycles run for GTKWave and other waveform viewers</translation>
    </message>
    <message>
        <source>Пок&amp;рытие</source>
        <translation>Co&amp;verage</translation>
    </message>
    <message>
        <source>Показать в листинге, сколько циклов выполнялась каждая строка и в какие стороны шли переходы</source>
        <translation>Show in the listing how many cycles ran each row and which ways its jumps went</translation>
    </message>
    <message>
        <source>Поделиться ссы&amp;лкой…</source>
        <translation>Share a lin&amp;k…</translation>
    </message>
    <message>
        <source>Открыть сс&amp;ылку…</source>
        <translation>&amp;Go to a link…</translation>
    </message>
    <message>
        <source>Ссылка, которая открывает эту программу с ее начальными значениями в странице или в окне стенда</source>
        <translation>A link that opens this program with its start values in the bench page or window</translation>
    </message>
    <message>
        <source>Открыть стенд по ссылке, вставленной из буфера обмена</source>
        <translation>Open the bench of a link pasted from the clipboard</translation>
    </message>
    <message>
        <source>&amp;Файл</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Новый</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>&amp;Открыть</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <source>&amp;Сохранить</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Сохранить &amp;как</source>
        <translation>Save &amp;as</translation>
    </message>
    <message>
        <source>&amp;Выйти</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>&amp;Импорт текста…</source>
        <translation>&amp;Import text…</translation>
    </message>
    <message>
        <source>&amp;Экспорт текста…</source>
        <translation>&amp;Export text…</translation>
    </message>
    <message>
        <source>О про&amp;грамме</source>
        <translation>A&amp;bout</translation>
    </message>
    <message>
        <source>О&amp;тчет для сдачи…</source>
        <translation>&amp;Lab report…</translation>
    </message>
    <message>
        <source>Сохранить отчет как &amp;HTML…</source>
        <translation>Save report as &amp;HTML…</translation>
    </message>
    <message>
        <source>&amp;Печать…</source>
        <translation>&amp;Print…</translation>
    </message>
    <message>
        <source>Записать программу в файл отчета (%1)</source>
        <translation>Write the program to a report file (%1)</translation>
    </message>
    <message>
        <source>&amp;Шаг назад</source>
        <translation>Step &amp;back</translation>
    </message>
    <message>
        <source>Вернуться на один цикл назад</source>
        <translation>Go back one cycle</translation>
    </message>
    <message>
        <source>Выполнить &amp;N шагов…</source>
        <translation>Run &amp;N steps…</translation>
    </message>
    <message>
        <source>Выполнить заданное число циклов подряд</source>
        <translation>Run a given number of cycles in a row</translation>
    </message>
    <message>
        <source>Выполнить до &amp;строки…</source>
        <translation>Run to &amp;row…</translation>
    </message>
    <message>
        <source>Выполнять, пока следующей не станет заданная строка (или точка останова)</source>
        <translation>Run until the given row is the next (or a breakpoint)</translation>
    </message>
    <message>
        <source>Выполнить до &amp;останова</source>
        <translation>Run until &amp;stop</translation>
    </message>
    <message>
        <source>&amp;К началу</source>
        <translation>&amp;To start</translation>
    </message>
    <message>
        <source>Вернуться к циклу 0: к состоянию, загруженному в стенд</source>
        <translation>Go back to cycle 0: the state loaded into the bench</translation>
    </message>
    <message>
        <source>&amp;Перейти к циклу…</source>
        <translation>&amp;Go to cycle…</translation>
    </message>
    <message>
        <source>Перейти к любому уже выполненному циклу</source>
        <translation>Go to any cycle run so far</translation>
    </message>
    <message>
        <source>&amp;Выполнение</source>
        <translation>R&amp;un</translation>
    </message>
    <message>
        <source>&amp;История</source>
        <translation>&amp;History</translation>
    </message>
    <message>
        <source>Показать или скрыть таблицу выполненных циклов</source>
        <translation>Show or hide the table of cycles run</translation>
    </message>
    <message>
        <source>Со&amp;хранить историю…</source>
        <translation>Save histor&amp;y…</translation>
    </message>
    <message>
        <source>Записать все выполненные циклы в файл CSV</source>
        <translation>Write every cycle run to a CSV file</translation>
    </message>
    <message>
        <source>&amp;Точка останова</source>
        <translation>&amp;Breakpoint</translation>
    </message>
    <message>
        <source>Цикл (0 — %1):</source>
        <translation>Cycle (0 — %1):</translation>
    </message>
    <message>
        <source>Число циклов:</source>
        <translation>Number of cycles:</translation>
    </message>
    <message>
        <source>Строка (0 — 15):</source>
        <translation>Row (0 — 15):</translation>
    </message>
    <message>
        <source>История (%1 циклов) записана в %2</source>
        <translation>History (%1 cycles) written to %2</translation>
    </message>
    <message>
        <source>Поля изменены: F5 загрузит их</source>
        <translation>Boxes changed: F5 loads them</translation>
    </message>
    <message>
        <source>Значения, набранные после загрузки (курсивом), попадут в стенд по F5 («Загрузить комады»)</source>
        <translation>Values typed since the load (in italics) go into the bench with F5 (&quot;Load commands&quot;)</translation>
    </message>
    <message>
        <source>Стоп</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Остановить выполнение (Esc); история сохранится</source>
        <translation>Stop the run (Esc); the history stays</translation>
    </message>
    <message>
        <source>Строка %1 — точка останова; щелчок снимает её</source>
        <translation>Row %1 is a breakpoint; a click removes it</translation>
    </message>
    <message>
        <source>Щелчок ставит в строке %1 точку останова</source>
        <translation>A click sets a breakpoint at row %1</translation>
    </message>
    <message>
        <source>&amp;Проверка</source>
        <translation>&amp;Check</translation>
    </message>
    <message>
        <source>Проверить по &amp;тестам…</source>
        <translation>Check by &amp;tests…</translation>
    </message>
    <message>
        <source>Выбрать файл тестов и проверить программу на экране</source>
        <translation>Choose a test file and check the program on screen</translation>
    </message>
    <message>
        <source>Проверить &amp;снова</source>
        <translation>Check &amp;again</translation>
    </message>
    <message>
        <source>Проверить программу по последнему файлу тестов</source>
        <translation>Check the program against the last test file</translation>
    </message>
    <message>
        <source>Печать не удалась: принтер не принял отчет</source>
        <translation>Printing failed: the printer did not take the report</translation>
    </message>
    <message>
        <source>&amp;Язык</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>Выполнять, пока состояние стенда не повторится (цикл программы) или не встретится точка останова</source>
        <translation>Run until the bench state repeats (a loop of the program) or a breakpoint is met</translation>
    </message>
    <message>
        <source>&amp;Отчет</source>
        <translation>&amp;Report</translation>
    </message>
    <message>
        <source>Стенд</source>
        <translation>Bench</translation>
    </message>
    <message>
        <source>Главное меню</source>
        <translation>Main menu</translation>
    </message>
    <message>
        <source>Ви&amp;д</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;Крупнее</source>
        <translation>Zoom &amp;in</translation>
    </message>
    <message>
        <source>&amp;Мельче</source>
        <translation>Zoom &amp;out</translation>
    </message>
    <message>
        <source>&amp;Обычный размер</source>
        <translation>&amp;Normal size</translation>
    </message>
    <message>
        <source>Не&amp;давние файлы</source>
        <translation>&amp;Recent files</translation>
    </message>
    <message>
        <source>Пояснение цикла</source>
        <translation>Cycle explanation</translation>
    </message>
    <message>
        <source>Ход выполнения</source>
        <translation>Run progress</translation>
    </message>
    <message>
        <source>Номер цикла</source>
        <translation>Cycle number</translation>
    </message>
    <message>
        <source>Изменено последним циклом</source>
        <translation>Changed by the last cycle</translation>
    </message>
    <message>
        <source>Набрано, ещё не загружено</source>
        <translation>Typed, not loaded yet</translation>
    </message>
    <message>
        <source>Не число: загрузка его не примет</source>
        <translation>Not a number: a load will refuse it</translation>
    </message>
    <message>
        <source>Точка останова</source>
        <translation>Breakpoint</translation>
    </message>
    <message>
        <source>Не удалось записать копию для восстановления: %1</source>
        <translation>Could not write the recovery copy: %1</translation>
    </message>
    <message>
        <source>Копия несохраненной работы повреждена и не восстановлена (%1).
Она сохранена как %2.</source>
        <translation>The copy of the unsaved work is damaged and was not restored (%1).
It was kept as %2.</translation>
    </message>
    <message>
        <source>Программа была завершена аварийно. Осталась несохраненная работа: %1, %2.
Восстановить ее?</source>
        <translation>The program ended abnormally. Unsaved work was left: %1, %2.
Restore it?</translation>
    </message>
    <message>
        <source>задание %1</source>
        <translation>assignment %1</translation>
    </message>
    <message>
        <source>Начать &amp;заново</source>
        <translation>Rest&amp;art</translation>
    </message>
    <message>
        <source>Загрузить программу с экрана с начальными значениями последней загрузки и набранными после нее и начать с цикла 0</source>
        <translation>Load the program on screen with the start values of the last load and those typed since, and start again at cycle 0</translation>
    </message>
    <message>
        <source>&amp;Справка</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Наберите поля строк, затем F7 — выполнить строку; F1 — справка</source>
        <translation>Type the fields of the rows, then F7 runs a row; F1 opens the help</translation>
    </message>
    <message>
        <source>Значение шире регистра</source>
        <translation>Value wider than the register</translation>
    </message>
    <message>
        <source>&amp;Задания</source>
        <translation>&amp;Assignments</translation>
    </message>
    <message>
        <source>&amp;Панель задания</source>
        <translation>Assignment &amp;panel</translation>
    </message>
    <message>
        <source>&amp;Курс не найден</source>
        <translation>No &amp;course found</translation>
    </message>
    <message>
        <source>Схема</source>
        <translation>Datapath</translation>
    </message>
    <message>
        <source>С&amp;хема</source>
        <translation>&amp;Datapath</translation>
    </message>
    <message>
        <source>&amp;Сохранить схему…</source>
        <translation>&amp;Save datapath…</translation>
    </message>
    <message>
        <source>Сохранить схему…</source>
        <translation>Save datapath…</translation>
    </message>
    <message>
        <source>Подробно</source>
        <translation>Detailed</translation>
    </message>
    <message>
        <source>Коды полей, биты сдвига и перенос</source>
        <translation>Field codes, shift bits and carry</translation>
    </message>
    <message>
        <source>Схема стенда</source>
        <translation>Bench datapath</translation>
    </message>
    <message>
        <source>Схема записана в %1</source>
        <translation>Datapath saved to %1</translation>
    </message>
    <message>
        <source>Отчет для сдачи</source>
        <translation>Lab report</translation>
    </message>
    <message>
        <source>Страницы отчета…</source>
        <translation>Pages of the report…</translation>
    </message>
    <message>
        <source>Остановить</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Отчет остановлен, файл не записан</source>
        <translation>The report was stopped; no file was written</translation>
    </message>
    <message>
        <source>&amp;Временная диаграмма</source>
        <translation>&amp;Timing diagram</translation>
    </message>
    <message>
        <source>Показать или скрыть выбранные сигналы по циклам истории</source>
        <translation>Show or hide the chosen signals over the cycles of the history</translation>
    </message>
    <message>
        <source>По ширине</source>
        <translation>Fit to width</translation>
    </message>
    <message>
        <source>Схема во всю ширину панели; Ctrl с колесом мыши — крупнее или мельче</source>
        <translation>The picture as wide as the panel; Ctrl with the mouse wheel makes it larger or smaller</translation>
    </message>
    <message>
        <source>Поставить или снять точку останова на строке, где курсор</source>
        <translation>Set or clear a breakpoint on the row the cursor is in</translation>
    </message>
    <message>
        <source>Точка останова ставится на строку, где курсор</source>
        <translation>A breakpoint goes on the row the cursor is in</translation>
    </message>
    <message>
        <source>&amp;Точка останова на строке</source>
        <translation>Brea&amp;kpoint on this row</translation>
    </message>
</context>
<context>
    <name>Timing</name>
    <message>
        <source>Строка</source>
        <translation>Row</translation>
    </message>
    <message>
        <source>Стек</source>
        <translation>Stack</translation>
    </message>
    <message>
        <source>%1, цикл %2: строка еще не выполнялась</source>
        <translation>%1, cycle %2: no row has run yet</translation>
    </message>
    <message>
        <source>%1, цикл %2: %3</source>
        <translation>%1, cycle %2: %3</translation>
    </message>
    <message>
        <source> — строка %1: %2</source>
        <translation> — row %1: %2</translation>
    </message>
    <message>
        <source>Цикл</source>
        <translation>Cycle</translation>
    </message>
    <message>
        <source>Строка %1: %2</source>
        <translation>Row %1: %2</translation>
    </message>
    <message>
        <source>После цикла %1 следующая строка %2 — точка останова</source>
        <translation>After cycle %1 the next row, %2, is a breakpoint</translation>
    </message>
    <message>
        <source>Цикл программы: состояние после цикла %1 повторяет цикл %2</source>
        <translation>The program loops: the state after cycle %1 repeats cycle %2</translation>
    </message>
    <message>
        <source>повтор: %1 → %2</source>
        <translation>repeat: %1 → %2</translation>
    </message>
</context>
<context>
    <name>zelmar::TimingPart</name>
    <message>
        <source>Временная диаграмма</source>
        <translation>Timing diagram</translation>
    </message>
    <message>
        <source>Десятичные</source>
        <translation>Decimal</translation>
    </message>
    <message>
        <source>Шестнадцатеричные</source>
        <translation>Hexadecimal</translation>
    </message>
    <message>
        <source>В какой системе счисления писать значения</source>
        <translation>The base the values are written in</translation>
    </message>
    <message>
        <source>Больше циклов, уже ячейки</source>
        <translation>More cycles, narrower cells</translation>
    </message>
    <message>
        <source>Меньше циклов, шире ячейки</source>
        <translation>Fewer cycles, wider cells</translation>
    </message>
    <message>
        <source>В отчет</source>
        <translation>In the report</translation>
    </message>
    <message>
        <source>Включить в отчет для сдачи эти сигналы на показанных циклах</source>
        <translation>Put these signals over the cycles shown into the lab report</translation>
    </message>
    <message>
        <source>Сигналы диаграммы</source>
        <translation>Signals of the diagram</translation>
    </message>
    <message>
        <source>Отметьте сигналы, которые показывает диаграмма</source>
        <translation>Tick the signals the diagram shows</translation>
    </message>
    <message>
        <source>Циклы диаграммы</source>
        <translation>Cycles of the diagram</translation>
    </message>
    <message>
        <source>Циклы %1–%2 из %3</source>
        <translation>Cycles %1–%2 of %3</translation>
    </message>
</context>
<context>
    <name>TextNames</name>
    <message>
        <source>код функции + %1</source>
        <translation>the function's code + %1</translation>
    </message>
    <message>
        <source>код источника + %1</source>
        <translation>the source's code + %1</translation>
    </message>
    <message>
        <source>код назначения + %1</source>
        <translation>the destination's code + %1</translation>
    </message>
    <message>
        <source>%1 (%3 с %2)</source>
        <translation>%1 (%3 with %2)</translation>
    </message>
</context>
</TS>
