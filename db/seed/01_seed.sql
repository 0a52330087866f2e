-- Rows the program needs before its first start, whatever the organisation: the counters of
-- fixed name, the leave and employee types and pay heads that the code tests by value, and the
-- version row. Loaded by scripts/db install after db/schema/*.sql and the upgrade steps, on
-- empty tables, in the session that then makes the organisation's first unit and company:
-- @first_unit and @first_company name them, and the fixed rows are entered as theirs. The
-- counters of each unit and company are made with them (db/organisation/counters.sql).

-- Counters of hr0910 whose names are fixed: no_value is the code the next new record gets.
INSERT INTO hr0910.numbersetup (no_id, no_value) VALUES
    ('EGRP_NO',    'EGRP0001'),
    ('EMPT_CODE',  'EMPT000000006'),
    ('LEAVE_CODE', 'L0009'),
    ('OTH_CODE',   'OTH0000000049'),
    ('CMNT_TVM',   'CMNT000001'),
    ('SHIFT_TVM',  'SFT0001'),
    ('SALA_TVM',   'SALA0001'),
    ('SALD_TVM',   'SALD0001'),
    ('HOL_TVM',    'HOL00001'),
    ('CLS_TVM',    'CLS0001'),
    ('BLD_TVM',    'BLD0001');

INSERT INTO tarvelo.versionmaster (pack_code, version_code) VALUES
    ('hr', 'V6.3');

-- Leave and attendance types. Loss of pay of a period = days of L0006 + half the
-- days of L0005. The weekly off (L0007) is written by the fill-in run and the
-- employee form, so the leave entry does not offer it (leave_visible 1).
INSERT INTO hr0910.hr_leavemaster
    (unit_code, leave_code, leave_name, leave_short_code,
     created_by, created_date, created_time, leave_type, leave_visible)
VALUES
    (@first_unit, 'L0001', 'DUTY LEAVE',            'DL',  1, '2026/04/01', '10:00:00', '', 0),
    (@first_unit, 'L0002', 'EARNED LEAVE',          'EL',  1, '2026/04/01', '10:00:00', '', 0),
    (@first_unit, 'L0003', 'CASUAL LEAVE',          'CL',  1, '2026/04/01', '10:00:00', '', 0),
    (@first_unit, 'L0004', 'HALF DAY CASUAL LEAVE', 'HCL', 1, '2026/04/01', '10:00:00', '', 0),
    (@first_unit, 'L0005', 'HALF DAY LOSS OF PAY',  'HLP', 1, '2026/04/01', '10:00:00', '', 0),
    (@first_unit, 'L0006', 'LOSS OF PAY',           'LOP', 1, '2026/04/01', '10:00:00', '', 0),
    (@first_unit, 'L0007', 'WEEKLY OFF',            'WO',  1, '2026/04/01', '10:00:00', '', 1),
    (@first_unit, 'L0008', 'HALF DAY',              'HD',  1, '2026/04/01', '10:00:00', '', 0);

-- Employee types tested by value: 1 scale-paid, 2 voucher-paid, 4 without
-- earned-leave credit (stipend on the QN slip); 3 and 5 pay professional tax.
INSERT INTO hr0910.hr_emptype
    (unit_code, emp_type_code, emp_type_name, created_by, created_date, created_time)
VALUES
    (@first_unit, 'EMPT000000001', 'PERMANENT',    1, '2026/04/01', '10:00:00'),
    (@first_unit, 'EMPT000000002', 'VOUCHER PAID', 1, '2026/04/01', '10:00:00'),
    (@first_unit, 'EMPT000000003', 'CONTRACT',     1, '2026/04/01', '10:00:00'),
    (@first_unit, 'EMPT000000004', 'TRAINEE',      1, '2026/04/01', '10:00:00'),
    (@first_unit, 'EMPT000000005', 'PROBATIONER',  1, '2026/04/01', '10:00:00');

-- Pay heads whose codes the salary run and the reports use. Names the code tests:
-- "CONSOLIDATED PAY" and "V.D.A" (QN slip labels); short names "T.A", "ESI EMP" and
-- "PF EMP" (split-up reports). Heads with the same short name are summed together,
-- so every short name here is distinct. PF wages: basic, consolidated pay and DA.
-- Priority follows the code, so the split-up columns come in code order.
INSERT INTO hr0910.hr_otherallowance
    (unit_code, comp_code, allowance_code, allowance_name, allowance_flag,
     created_by, created_date, created_time,
     allowance_sys_flag, allowance_visible, allowance_pf_flag, allowance_priority,
     allowance_short_name)
VALUES
    (@first_unit, @first_company, 'OTH0000000001', 'BASIC PAY',             0, 1, '2026/04/01', '10:00:00', 0, 0, 1,  1, 'BASIC'),
    (@first_unit, @first_company, 'OTH0000000002', 'CONSOLIDATED PAY',      0, 1, '2026/04/01', '10:00:00', 0, 0, 1,  2, 'CONS PAY'),
    (@first_unit, @first_company, 'OTH0000000005', 'LEAVE SURRENDER',       0, 1, '2026/04/01', '10:00:00', 0, 0, 0,  5, 'LV SURR'),
    (@first_unit, @first_company, 'OTH0000000006', 'CONVEYANCE ALLOWANCE',  0, 1, '2026/04/01', '10:00:00', 0, 0, 0,  6, 'CONVEYANCE'),
    (@first_unit, @first_company, 'OTH0000000011', 'WELFARE FUND',          1, 1, '2026/04/01', '10:00:00', 0, 0, 0, 11, 'WF'),
    (@first_unit, @first_company, 'OTH0000000012', 'NIGHT ALLOWANCE',       0, 1, '2026/04/01', '10:00:00', 0, 0, 0, 12, 'NIGHT ALW'),
    (@first_unit, @first_company, 'OTH0000000013', 'ADDITIONAL PF',         1, 1, '2026/04/01', '10:00:00', 0, 0, 0, 13, 'ADD PF'),
    (@first_unit, @first_company, 'OTH0000000014', 'PROVIDENT FUND',        1, 1, '2026/04/01', '10:00:00', 0, 0, 0, 14, 'PF EMP'),
    (@first_unit, @first_company, 'OTH0000000015', 'INTERIM RELIEF',        0, 1, '2026/04/01', '10:00:00', 0, 0, 0, 15, 'IR'),
    (@first_unit, @first_company, 'OTH0000000016', 'PERFORMANCE ALLOWANCE', 0, 1, '2026/04/01', '10:00:00', 0, 0, 0, 16, 'PERF ALW'),
    (@first_unit, @first_company, 'OTH0000000017', 'V.D.A',                 0, 1, '2026/04/01', '10:00:00', 0, 0, 1, 17, 'VDA'),
    (@first_unit, @first_company, 'OTH0000000018', 'TELEPHONE RECOVERY',    1, 1, '2026/04/01', '10:00:00', 0, 0, 0, 18, 'TEL REC'),
    (@first_unit, @first_company, 'OTH0000000019', 'H.R.A',                 0, 1, '2026/04/01', '10:00:00', 0, 0, 0, 19, 'HRA'),
    (@first_unit, @first_company, 'OTH0000000020', 'C.C.A',                 0, 1, '2026/04/01', '10:00:00', 0, 0, 0, 20, 'CCA'),
    (@first_unit, @first_company, 'OTH0000000021', 'MEDICAL ALLOWANCE',     0, 1, '2026/04/01', '10:00:00', 0, 0, 0, 21, 'MED ALW'),
    (@first_unit, @first_company, 'OTH0000000022', 'E.S.I',                 1, 1, '2026/04/01', '10:00:00', 0, 0, 0, 22, 'ESI EMP'),
    (@first_unit, @first_company, 'OTH0000000023', 'TRAVELLING ALLOWANCE',  0, 1, '2026/04/01', '10:00:00', 0, 0, 0, 23, 'T.A'),
    (@first_unit, @first_company, 'OTH0000000026', 'ARREARS',               0, 1, '2026/04/01', '10:00:00', 0, 0, 0, 26, 'ARREARS'),
    (@first_unit, @first_company, 'OTH0000000029', 'LABOUR WELFARE FUND',   1, 1, '2026/04/01', '10:00:00', 0, 0, 0, 29, 'LWF'),
    (@first_unit, @first_company, 'OTH0000000031', 'ESI EMPLOYER SHARE',    1, 1, '2026/04/01', '10:00:00', 0, 0, 0, 31, 'ESI EMPR'),
    (@first_unit, @first_company, 'OTH0000000032', 'PF EMPLOYER SHARE',     1, 1, '2026/04/01', '10:00:00', 0, 0, 0, 32, 'PF EMPR'),
    (@first_unit, @first_company, 'OTH0000000034', 'OVERTIME',              0, 1, '2026/04/01', '10:00:00', 0, 0, 0, 34, 'OT'),
    (@first_unit, @first_company, 'OTH0000000036', 'GRATUITY',              0, 1, '2026/04/01', '10:00:00', 0, 0, 0, 36, 'GRATUITY'),
    (@first_unit, @first_company, 'OTH0000000037', 'EX-GRATIA',             0, 1, '2026/04/01', '10:00:00', 0, 0, 0, 37, 'EX GRATIA'),
    (@first_unit, @first_company, 'OTH0000000038', 'LEAVE ENCASHMENT',      0, 1, '2026/04/01', '10:00:00', 0, 0, 0, 38, 'LV ENCASH'),
    (@first_unit, @first_company, 'OTH0000000039', 'REIMBURSEMENT',         0, 1, '2026/04/01', '10:00:00', 0, 0, 0, 39, 'REIMB'),
    (@first_unit, @first_company, 'OTH0000000041', 'BONUS',                 0, 1, '2026/04/01', '10:00:00', 0, 0, 0, 41, 'BONUS'),
    (@first_unit, @first_company, 'OTH0000000042', 'FESTIVAL ALLOWANCE',    0, 1, '2026/04/01', '10:00:00', 0, 0, 0, 42, 'FEST ALW'),
    (@first_unit, @first_company, 'OTH0000000044', 'INCENTIVE',             0, 1, '2026/04/01', '10:00:00', 0, 0, 0, 44, 'INCENTIVE'),
    (@first_unit, @first_company, 'OTH0000000047', 'D.A (20% OF BASIC)',    0, 1, '2026/04/01', '10:00:00', 0, 0, 1, 47, 'DA 20%'),
    (@first_unit, @first_company, 'OTH0000000048', 'TRANSPORT ALLOWANCE',   0, 1, '2026/04/01', '10:00:00', 0, 0, 0, 48, 'TPT ALW');
